// address-cut: an address is longer than the record keeps, so hosts get it cut.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    AddCutFields(lint, OfficeKeyKind::Address, kAddressBytes, Rule::AddressCut);
}

}  // namespace

extern const RuleDefinition kAddressCutRule{
    Documented(
        {.rule = Rule::AddressCut,
         .code = "address-cut",
         .severity = Severity::Warning,
         .summary = "An address is longer than the record keeps, so hosts get it cut.",
         .help = "Shorten the address.",
         .why = "The record keeps at most 255 bytes of an address, its lines and their '|' counted: the lines at "
                "its end are lost, or cut.",
         .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                "RegistrationLocalCountries=1080\n"
                "RegistrationLocalMailAddress=Example GmbH|@Department@|Abteilung Kundendienst und Reklamationen|"
                "Gebaeude C, Eingang Nord, 3. Obergeschoss|Musterweg 1-17|Gewerbepark Sued|Industriestrasse 250|"
                "10115 Berlin-Mitte|Postfach 12 34 56|Bundesrepublik Deutschland|Germany, Allemagne, Alemania, "
                "Germania\n",
         .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                 "RegistrationLocalCountries=1080\n"
                 "RegistrationLocalMailAddress=Example GmbH|@Department@|Musterweg 1|10115 Berlin\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
