// empty-address: an office gives a group's address key an empty value, which the library reads as no address.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    // A line without '=' is no-equals's; a value of blanks, of a pair of
    // quotes or cut at a NUL byte before its first letter is read as empty.
    lint.ForEachOfficeEntry(OfficeKeyKind::Address, [&](const model::Office&, const ProfileEntry& entry, int slot) {
        if (!lint.Value(&entry).empty()) return;
        lint.AtKey(entry, Rule::EmptyAddress,
                   KeyName(slot) + " is empty, which the library reads as no address: the countries " +
                       GroupName(kOfficeKeys[static_cast<std::size_t>(slot)].group) +
                       " lists get the address of another office that lists them, or the built-in office's");
    });
}

}  // namespace

extern const RuleDefinition kEmptyAddressRule{
    Documented({.rule = Rule::EmptyAddress,
                .code = "empty-address",
                .severity = Severity::Warning,
                .summary = "An office gives a group's address key an empty value, which the library reads as no "
                           "address.",
                .help = "Give the address, or remove the line where another office's address is meant.",
                .why = "The library holds an empty value as no value at all, so an empty address is passed over: the "
                       "group's countries get the address of the next office that lists them, or the built-in "
                       "office's, which has one for every country. An empty address never leaves a country without "
                       "one.",
                .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                       "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n"
                       "RegistrationLocalMailAddress=\n",
                .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                        "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n"
                        "RegistrationLocalMailAddress=Example GmbH|@Department@|Musterweg 1|10115 Berlin\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
