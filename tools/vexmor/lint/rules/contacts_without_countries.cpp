// contacts-without-countries: a group gives numbers or an address but no country list, so they are never used.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    for (const model::Office* office : lint.ReadOffices()) {
        for (int group = 0; group < kOfficeGroupCount; ++group) {
            const int listSlot = GroupListSlot(group);
            const ProfileEntry* countries = office->read[static_cast<std::size_t>(listSlot)];
            const ProfileEntry* firstContact = lint.FirstContact(*office, group);
            if (!lint.Value(countries).empty() || firstContact == nullptr) continue;
            lint.AtKey(*firstContact, Rule::ContactsWithoutCountries,
                       GroupName(group) + " gives contacts but " +
                           (countries != nullptr ? KeyName(listSlot) + " is empty" : "no " + KeyName(listSlot)) +
                           ": they are never used");
        }
    }
}

}  // namespace

extern const RuleDefinition kContactsWithoutCountriesRule{
    Documented({.rule = Rule::ContactsWithoutCountries,
                .code = "contacts-without-countries",
                .severity = Severity::Warning,
                .summary = "A group gives numbers or an address but no country list, so they are never used.",
                .help = "List the group's countries in its Countries key.",
                .why =
                    "A group serves only the countries its Countries key lists. The numbers and the address of a group "
                    "without that key, or with it empty, reach no country at all.",
                .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                       "RegistrationForeignPhoneNumber=30 5550 183\n",
                .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                        "RegistrationForeignCountries=0\nRegistrationForeignPhoneNumber=30 5550 183\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
