// name-cut: an office name is longer than the record keeps, so hosts get it cut.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    for (const model::Office* office : lint.ReadOffices()) {
        // Null when the office has no such key. Its value then has to count as empty, so that the
        // length test leaves before `entry` is dereferenced.
        const ProfileEntry* entry = OwnKey(*office, OfficeKeyKind::OfficeName);
        const std::string_view value = lint.Value(entry);
        // Counts bytes, not characters, so in UTF-8 a name with umlauts reaches the limit sooner
        // than it looks. The limit itself still fits: 63 bytes pass, 64 are reported.
        if (value.size() <= kOfficeNameBytes) continue;
        lint.AtValue(*entry, Rule::NameCut,
                     "the office name is " + std::to_string(value.size()) + " bytes long: records keep its first " +
                         std::to_string(kOfficeNameBytes));
    }
}

}  // namespace

// The bad sample's name is 69 bytes long, so the record loses its last six and ends in
// "Datenverarbeitu". The good sample's "Example GmbH" has 12.
extern const RuleDefinition kNameCutRule{
    Documented({.rule = Rule::NameCut,
                .code = "name-cut",
                .severity = Severity::Warning,
                .summary = "An office name is longer than the record keeps, so hosts get it cut.",
                .help = "Shorten the office name.",
                .why =
                    "The record keeps at most 63 bytes of an office name, and hosts get a longer one cut there, in the "
                    "middle of a word or even of a character of several bytes.",
                .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\n"
                       "Office=Example Gesellschaft fuer Telekommunikation und Datenverarbeitung mbH\nCountry=1080\n",
                .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
