// number-cut: a number is longer than the record keeps, so hosts get it cut.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// AddCutFields does the whole check; this rule only tells it which kind of key to look at, the
// limit in bytes, and the rule to report under.
void Check(ProfileLinter& lint) {
    // The non-ascii-digit rule passes the same kNumberBytes to RecordText, so a change of the
    // limit reaches both rules.
    AddCutFields(lint, OfficeKeyKind::Number, kNumberBytes, Rule::NumberCut);
}

}  // namespace

extern const RuleDefinition kNumberCutRule{
    // The bad number is 69 bytes long, 6 over the 63 named here, and the good one 12. The 63 is
    // written out by hand and has to follow kNumberBytes.
    Documented(
        {.rule = Rule::NumberCut,
         .code = "number-cut",
         .severity = Severity::Warning,
         .summary = "A number is longer than the record keeps, so hosts get it cut.",
         .help = "Shorten the number.",
         .why = "The record keeps at most 63 bytes of a number. Hosts get a longer one cut, and a customer who "
                "reads it may dial an incomplete number.",
         .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                "RegistrationLocalCountries=1080\n"
                "RegistrationLocalPhoneNumber=030 5550 181 (Monday to Friday 8:00 to 18:00, Saturday 9:00 to 13:00)\n",
         .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                 "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
