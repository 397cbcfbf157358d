// unknown-country: an office's Country names no country of the table, so the office contributes nothing.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Leaves the lookup by identifier to the model: an office with text in Country but a null country
// pointer is one whose lookup failed.
void Check(ProfileLinter& lint) {
    for (const model::Office* office : lint.ReadOffices()) {
        const std::string text = lint.CountryText(*office);
        // An office with no country text is passed over, since there is no entry to quote or point
        // at.
        if (text.empty() || office->country != nullptr) continue;
        // The lookup by name serves the message and does not make the office count. For
        // Country=Germany it can add "write its identifier 1080"; for text that is no name either,
        // named is null and the hint is left out.
        const CountryInfo* named = CountryByName(text);
        // OwnKey is dereferenced untested, so the office must hold the Country key itself here;
        // keep the empty-text test ahead of it.
        lint.AtValue(*OwnKey(*office, OfficeKeyKind::Country), Rule::UnknownCountry,
                     std::string(kCountryKey) + " " + Shown(text) + " names no country of the table: office " +
                         std::string(office->name) + " contributes nothing" +
                         (named != nullptr ? "; write its identifier " + std::to_string(named->id) : ""));
    }
}

}  // namespace

extern const RuleDefinition kUnknownCountryRule{
    Documented({.rule = Rule::UnknownCountry,
                .code = "unknown-country",
                .severity = Severity::Error,
                .summary = "An office's Country names no country of the table, so the office contributes nothing.",
                .help = "Write the identifier of the office's country, as 'vexmor countries' lists it.",
                .why =
                    "An office's Country is looked up in the country table by its identifier. A country's name, or a "
                    "number that is no identifier of the table, finds nothing, and the office contributes nothing.",
                .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=Germany\n",
                .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
