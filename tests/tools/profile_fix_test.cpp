// vexmor check --fix on small profiles: each case is a profile before and
// after its mends, which a second run leaves as they are; without
// --unsafe-fixes no answer changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vexmor/lint/profile_fix.h"
#include "vexmor/lint/rules.h"
#include "vexmor/matrix/change_brief.h"
#include "vexmor/matrix/profile_diff.h"

namespace vexmor::tool {
namespace {

struct FixCase {
    const char* name;
    std::string before;
    std::string after;
    bool unsafe = false;
    std::vector<Rule> ignored = {};
};

std::ostream& operator<<(std::ostream& out, const FixCase& fixCase) {
    return out << fixCase.name;
}

const std::string kOffice = "[Offices]\nA=\n[OfficeA]\nOffice=A\nCountry=1080\n";

using namespace std::string_literals;
const std::string kKeysCutAtNul = "RegistrationLocal\0Countries=1080\n[SalesInformation]\nTaxRate\0s=x\n"s;

std::vector<FixCase> Cases() {
    return {
        {"trailing blanks go, those inside quotes stay, a line of blanks alone stays",
         "[SalesInformation] \t\n \nTaxRates=\"VAT \"  \n; note\x0b\x0c\n",
         "[SalesInformation]\n \nTaxRates=\"VAT \"\n; note\n"},
        {"line ends stay as they are: CR LF, a lone CR, none at the end", "[SalesInformation] \r\nTaxRates=x \r; y  ",
         "[SalesInformation]\r\nTaxRates=x\r; y"},
        {"a zero-padded identifier, in an office's list and in [WebSites]; other entries stay",
         kOffice + "RegistrationLocalCountries=01080 | 001014|+1080|0|00\nRegistrationLocalPhoneNumber=1\n"
                   "[WebSites]\nhttps://a/=\"01222\"\n",
         kOffice + "RegistrationLocalCountries=1080 | 1014|+1080|0|00\nRegistrationLocalPhoneNumber=1\n"
                   "[WebSites]\nhttps://a/=\"1222\"\n",
         true},
        {"without --unsafe-fixes, only the identifiers whose mend changes no answer: 0 lists them already",
         kOffice + "RegistrationLocalCountries=01080 | 001014|+1080|0|00\nRegistrationLocalPhoneNumber=1\n"
                   "[WebSites]\nhttps://a/=\"01222\"\n",
         kOffice + "RegistrationLocalCountries=1080 | 1014|+1080|0|00\nRegistrationLocalPhoneNumber=1\n"
                   "[WebSites]\nhttps://a/=\"01222\"\n"},
        {"a zero-padded identifier the 259-byte cut may end early stays",
         kOffice + "RegistrationLocalCountries=" + std::string(252, '|') +
             "1000|01080\nRegistrationLocalPhoneNumber=1\n",
         kOffice + "RegistrationLocalCountries=" + std::string(252, '|') +
             "1000|01080\nRegistrationLocalPhoneNumber=1\n"},
        {"missing sections appended, after a blank line, in the order [Offices] lists them",
         "[Offices]\nB=\nA=\n\n[WebSites]\nhttps://a/=0\n",
         "[Offices]\nB=\nA=\n\n[WebSites]\nhttps://a/=0\n\n[OfficeB]\n\n[OfficeA]\n"},
        {"missing sections after a last line without its end, with the file's CR LF",
         "[Offices]\r\nB=\r\nA=", "[Offices]\r\nB=\r\nA=\r\n\r\n[OfficeB]\r\n\r\n[OfficeA]"},
        {"no section appended where one was probably meant, nor for a '#' name",
         "[Offices]\nBerlin=\n#Paris=\n[OfficeBerln]\nCountry=1080\n",
         "[Offices]\nBerlin=\n#Paris=\n[OfficeBerln]\nCountry=1080\n"},
        {"a misspelt key that would give every country a number stays without --unsafe-fixes",
         kOffice + "RegistrationForeignCountries=0\nRegistrationForeignPhonNumber=1\n",
         kOffice + "RegistrationForeignCountries=0\nRegistrationForeignPhonNumber=1\n"},
        {"a misspelt key of a group that lists no country is renamed: no answer changes",
         kOffice + "RegistrationForeignPhonNumber=1\n", kOffice + "RegistrationForeignPhoneNumber=1\n"},
        {"two renames safe alone but not together: the first is made, the second would give Austria a number",
         kOffice + "RegistrationLocalCountris=1014\nRegistrationLocalPhonNumber=1\n",
         kOffice + "RegistrationLocalCountries=1014\nRegistrationLocalPhonNumber=1\n"},
        {"a misspelt key renamed with --unsafe-fixes, the value and the blanks around '=' kept",
         kOffice + "registrationforeignphonnumber = 1\nLocalRegistrationFaxNumber=2\n[SalesInformation]\nTaxRate=x\n",
         kOffice + "RegistrationForeignPhoneNumber = 1\nRegistrationLocalFaxNumber=2\n[SalesInformation]\nTaxRates=x\n",
         true},
        {"no rename to a key the section holds, of a '#' line, or where two keys are meant",
         kOffice + "RegistrationForeignPhonNumber=1\nRegistrationForeignPhoneNumber=2\n#RegistrationLocalCountries=0\n"
                   "RegistrationLocalPhoneFreeNumber=1\n[SalesInformation]\nTaxRates=x\nTaxRate=y\n",
         kOffice + "RegistrationForeignPhonNumber=1\nRegistrationForeignPhoneNumber=2\n#RegistrationLocalCountries=0\n"
                   "RegistrationLocalPhoneFreeNumber=1\n[SalesInformation]\nTaxRates=x\nTaxRate=y\n",
         true},
        {"no rename of a key that a NUL byte cuts short: the rest of the key would stay behind the new name",
         kOffice + kKeysCutAtNul, kOffice + kKeysCutAtNul, true},
        {"two keys misspelt alike: the first is renamed, the second would repeat it",
         kOffice + "RegistrationForeignPhonNumber=1\nRegistrationForeignPhoneNumbr=2\n",
         kOffice + "RegistrationForeignPhoneNumber=1\nRegistrationForeignPhoneNumbr=2\n", true},
        {"mends on one line at once", kOffice + "RegistrationLocalCountries=01080  \nRegistrationLocalPhonNumber=1 \n",
         kOffice + "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=1\n", true},
        {"a suppressed finding, or a rule left out, is not mended",
         "[SalesInformation]\n; vexmor-ignore trailing-blanks\nTaxRates=x \n; y \n[Offices]\nA=\n",
         "[SalesInformation]\n; vexmor-ignore trailing-blanks\nTaxRates=x \n; y\n[Offices]\nA=\n",
         false,
         {Rule::MissingOfficeSection}},
    };
}

class Fixes : public ::testing::TestWithParam<FixCase> {};

TEST_P(Fixes, MendAndStayMended) {
    const FixCase& fixCase = GetParam();
    RuleSelection selection;
    for (Rule rule : fixCase.ignored) selection.Drop(rule);
    const FixedProfile fixed = FixProfileText(fixCase.before, selection, fixCase.unsafe);
    EXPECT_EQ(fixed.text, fixCase.after);
    EXPECT_EQ(fixed.fixed == 0, fixCase.before == fixCase.after);
    if (!fixCase.unsafe) {
        const std::vector<ProfileChange> changes =
            CompareMatrices(model::ModelOfBytes(fixCase.before)->Answers(), model::ModelOfBytes(fixed.text)->Answers());
        EXPECT_TRUE(changes.empty()) << "--fix changed " << ChangesInBrief(changes);
    }
    for (const Finding& finding : fixed.remaining) {
        EXPECT_FALSE(IsFixable(finding, fixCase.unsafe)) << "left unmended: " << finding.line << " " << finding.message;
    }
    // Idempotent: the mended text has nothing left to mend.
    const FixedProfile again = FixProfileText(fixed.text, selection, fixCase.unsafe);
    EXPECT_EQ(again.text, fixed.text);
    EXPECT_EQ(again.fixed, 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, Fixes, ::testing::ValuesIn(Cases()));

// Edits that overlap are made one round after the other, never one over the other.
TEST(Fixes, OverlappingEditsWaitForTheNextRound) {
    Finding whole;
    whole.code = "trailing-blanks";
    whole.fixClass = FixClass::Safe;
    whole.fix = {{2, 4, "XY"}};
    Finding inside = whole;
    inside.fix = {{3, 1, "z"}};
    Finding after = whole;
    after.fix = {{6, 0, "!"}};
    const AppliedFixes applied = ApplyFixes("0123456789", {whole, inside, after}, false);
    EXPECT_EQ(applied.text, "01XY!6789");
    EXPECT_EQ(applied.fixed, 2u);
}

}  // namespace
}  // namespace vexmor::tool
