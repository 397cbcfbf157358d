// empty-address: countries end with an empty address for a contact: no office gives one, and the built-in  office's own
// entry is empty.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    lint.AddEmptyContacts(true);
}

}  // namespace

extern const RuleDefinition kEmptyAddressRule{
    Documented({.rule = Rule::EmptyAddress,
                .code = "empty-address",
                .severity = Severity::Note,
                .summary = "Countries end with an empty address for a contact: no office gives one, and the built-in "
                           "office's own entry is empty.",
                .help = "Nothing to mend unless those countries should have the address: then give it in a group that "
                        "lists them.",
                .why =
                    "An address that no office of the profile gives a country is taken from the built-in office. The "
                    "built-in office as built has an address for every country, so this note stays silent unless a "
                    "build gives it an empty one.",
                .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                       "RegistrationLocalCountries=1080\n"
                       "RegistrationLocalMailAddress=Example GmbH|@Department@|Musterweg 1|10115 Berlin\n",
                .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                        "RegistrationForeignCountries=0\n"
                        "RegistrationForeignMailAddress=Example GmbH|@Department@|Musterweg 1|10115 Berlin|Germany\n"
                        "InstantSalesForeignCountries=0\n"
                        "InstantSalesForeignMailAddress=Example GmbH|@Department@|Musterweg 1|10115 Berlin|Germany\n"}),
    RuleScope::Answers, RuleReach::Profile, &Check};

}  // namespace vexmor::tool
