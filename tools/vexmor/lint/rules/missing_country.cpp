// missing-country: an office has no Country, so it contributes nothing.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// The entry of an office's own key, when its line has '=' (one without has
// its no-equals finding).
const ProfileEntry* OwnKey(const model::Office& office, OfficeKeyKind kind) {
    return office.read[static_cast<std::size_t>(OfficeOwnKeySlot(kind))];
}

// The office's Country as a keyed read hands it out.
std::string CountryText(ProfileLinter& lint, const model::Office& office) {
    return ProfileLinter::ValueAsRead(lint.Value(OwnKey(office, OfficeKeyKind::Country)));
}

void Check(ProfileLinter& lint) {
    for (const model::Office* office : lint.ReadOffices()) {
        if (!CountryText(lint, *office).empty()) continue;
        const ProfileEntry* entry = OwnKey(*office, OfficeKeyKind::Country);
        const std::string message =
            "office " + std::string(office->name) + " has no " + kCountryKey + ": it contributes nothing";
        if (entry != nullptr) {
            lint.AtKey(*entry, Rule::MissingCountry, message);
        } else {
            lint.AtHeader(*office->section, Rule::MissingCountry, message);
        }
    }
}

}  // namespace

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
    RuleScope::Text, &Check};

}  // namespace vexmor::tool
