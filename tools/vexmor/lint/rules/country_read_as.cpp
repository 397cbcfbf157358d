// country-read-as: an office's Country is read as another text than written, such as 1080abc as 1080.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    for (const model::Office* office : lint.ReadOffices()) {
        const std::string text = lint.CountryText(*office);
        if (office->country == nullptr || text == std::to_string(office->country->id)) continue;
        lint.AtValue(*OwnKey(*office, OfficeKeyKind::Country), Rule::CountryReadAs,
                     std::string(kCountryKey) + " " + Shown(text) + " is read as " + CountryLabel(office->country->id) +
                         "; write " + std::to_string(office->country->id));
    }
}

}  // namespace

extern const RuleDefinition kCountryReadAsRule{
    Documented({.rule = Rule::CountryReadAs,
                .code = "country-read-as",
                .severity = Severity::Warning,
                .summary = "An office's Country is read as another text than written, such as 1080abc as 1080.",
                .help = "Write the country's identifier alone.",
                .why =
                    "An office's Country is read as a number from its first characters, so 01080, +1080 and 1080abc "
                    "are all read as 1080. The office works, but the line says something else than the library reads, "
                    "and the same text in a country list matches nothing.",
                .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080 (Germany)\n",
                .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
