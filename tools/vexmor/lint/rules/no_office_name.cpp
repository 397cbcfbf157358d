// no-office-name: an office has no Office name, so its contacts carry an empty office name.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    for (const model::Office* office : lint.ReadOffices()) {
        const ProfileEntry* entry = OwnKey(*office, OfficeKeyKind::OfficeName);
        // Two cases leave here: a key without '=', which no-equals already reports as reading
        // empty, and an office that has its name. What stays is an absent key, or one written
        // "Office=" with nothing after it.
        if ((entry != nullptr && !entry->HasValue()) || !lint.Value(entry).empty()) continue;
        const std::string message = "office " + std::string(office->name) + " has no " + kOfficeNameKey +
                                    " name: its contacts carry an empty office name";
        if (entry != nullptr) {
            // An empty "Office=" is marked itself, as the name belongs right there.
            lint.AtKey(*entry, Rule::NoOfficeName, message);
        } else {
            // An absent key has no line, so the section's header stands in for it.
            lint.AtHeader(*office->section, Rule::NoOfficeName, message);
        }
    }
}

}  // namespace

// A warning where missing-country is an error: the office's contacts are still used, only without
// a name. The bad sample has Country=1080 but no Office line, so its header is marked.
extern const RuleDefinition kNoOfficeNameRule{
    Documented({.rule = Rule::NoOfficeName,
                .code = "no-office-name",
                .severity = Severity::Warning,
                .summary = "An office has no Office name, so its contacts carry an empty office name.",
                .help = "Give the office its Office= name.",
                .why = "The Office key gives the name that every number and address of the office carries into the "
                       "record. Without it, hosts show the office's contacts with an empty office name.",
                .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nCountry=1080\n",
                .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
