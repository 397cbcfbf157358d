// empty-number: countries end with an empty number for a contact: no office gives one, and the built-in office's  own
// entry is empty.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    lint.AddEmptyNumbers();
}

}  // namespace

extern const RuleDefinition kEmptyNumberRule{
    Documented(
        {.rule = Rule::EmptyNumber,
         .code = "empty-number",
         .severity = Severity::Note,
         .summary = "Countries end with an empty number for a contact: no office gives one, and the built-in office's "
                    "own entry is empty.",
         .help = "Nothing to mend unless those countries should have the number: then give it in a group that lists "
                 "them.",
         .why = "A contact that no office of the profile gives a country is taken from the built-in office, whose "
                "entries for some contacts are themselves empty (such as its telephone and help numbers for "
                "callers abroad): those countries get no number. That may be meant; the note names the countries, "
                "and JSON lists them all.",
         .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n",
         .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                 "RegistrationForeignCountries=0\nRegistrationForeignModemNumber=30 5550 180\n"
                 "RegistrationForeignPhoneNumber=30 5550 183\nRegistrationForeignHelpNumber=30 5550 184\n"
                 "InstantSalesForeignCountries=0\nInstantSalesForeignPhoneNumber=30 5550 185\n"
                 "InstantSalesForeignHelpNumber=30 5550 186\n"}),
    RuleScope::Answers, RuleReach::Profile, &Check};

}  // namespace vexmor::tool
