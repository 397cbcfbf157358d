// group-without-contacts: a group lists countries but gives no number or address, so it serves nothing.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Local and Foreign groups are treated alike, and each group is judged by itself: contacts in
// another group of the same service do not make up for its own missing ones.
void Check(ProfileLinter& lint) {
    for (const model::Office* office : lint.ReadOffices()) {
        for (int group = 0; group < kOfficeGroupCount; ++group) {
            const int listSlot = GroupListSlot(group);
            const ProfileEntry* countries = office->read[static_cast<std::size_t>(listSlot)];
            // The order matters for the report below, which dereferences `countries`: an absent
            // key must leave here through its empty value. A text of any kind counts as a list,
            // even one whose entries match no country.
            if (lint.Value(countries).empty() || lint.FirstContact(*office, group) != nullptr) continue;
            lint.AtKey(*countries, Rule::GroupWithoutContacts,
                       KeyName(listSlot) + " lists countries, but " + GroupName(group) +
                           " gives no number or address: it serves nothing");
        }
    }
}

}  // namespace

// In the bad sample RegistrationLocalCountries=1080 stands alone, so FirstContact finds nothing
// and the list's key is marked. One number, as in the good sample, is enough to end the finding;
// an address would do as well.
extern const RuleDefinition kGroupWithoutContactsRule{
    Documented({.rule = Rule::GroupWithoutContacts,
                .code = "group-without-contacts",
                .severity = Severity::Warning,
                .summary = "A group lists countries but gives no number or address, so it serves nothing.",
                .help = "Give the group its numbers or its address, or remove its country list.",
                .why = "A group's Countries key says which countries the group serves, and its numbers and address are "
                       "what it serves them. A group that lists countries but gives nothing leaves them to another "
                       "office's contacts or the built-in office's.",
                .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                       "RegistrationLocalCountries=1080\n",
                .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                        "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
