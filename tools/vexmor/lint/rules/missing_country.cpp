// missing-country: an office has no Country, so it contributes nothing.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    for (const model::Office* office : lint.ReadOffices()) {
        // An absent Country and an empty one look the same here, and both are reported. A text
        // that is there but names no known country passes, as this rule asks only whether anything
        // is given.
        if (!lint.CountryText(*office).empty()) continue;
        // Looked up only for its place, to tell an empty key from an absent one.
        const ProfileEntry* entry = OwnKey(*office, OfficeKeyKind::Country);
        const std::string message =
            "office " + std::string(office->name) + " has no " + kCountryKey + ": it contributes nothing";
        if (entry != nullptr) {
            lint.AtKey(*entry, Rule::MissingCountry, message);
        } else {
            // With no key to point at, the section's header is marked, the place where the key has
            // to be added.
            lint.AtHeader(*office->section, Rule::MissingCountry, message);
        }
    }
}

}  // namespace

// The bad sample has no Country line, so its finding lands on [OfficeBerlin]; with "Country=" left
// empty it would land on that key instead.
extern const RuleDefinition kMissingCountryRule{
    Documented({.rule = Rule::MissingCountry,
                .code = "missing-country",
                .severity = Severity::Error,
                .summary = "An office has no Country, so it contributes nothing.",
                .help = "Give the office its Country= identifier.",
                .why = "An office is used only with the country it stands in, whose calling code callers from abroad "
                       "dial. An office without Country, or with an empty one, contributes nothing at all.",
                .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\n",
                .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
