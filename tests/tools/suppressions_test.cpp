// A profile's suppression comments on small profiles: each case is a profile,
// the rules left out as --ignore leaves them, and every finding that remains,
// by line and code, with the words that matter.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "profile/reader/profile_rules.h"
#include "vexmor/lint/rules.h"
#include "vexmor/lint/suppressions.h"

namespace vexmor::tool {
namespace {

struct Expected {
    std::uint32_t line;
    const char* code;
    const char* says = "";
    std::uint32_t column = 0;
};

struct SuppressionCase {
    const char* name;
    std::string profile;
    std::vector<Rule> ignored;
    std::vector<Expected> findings;
};

std::ostream& operator<<(std::ostream& out, const SuppressionCase& suppressionCase) {
    return out << suppressionCase.name;
}

// One office that gives every country every number (valid ones, so that the
// number check finds nothing), so that the library's answers add no note,
// and a [SalesInformation] whose lines follow.
std::string Profile(const std::string& salesLines, const std::string& before = "") {
    return before +
           "[Offices]\nA=\n[OfficeA]\nOffice=A\nCountry=1080\nRegistrationForeignCountries=0\n"
           "RegistrationForeignModemNumber=30 5550 181\nRegistrationForeignPhoneNumber=30 5550 "
           "182\nRegistrationForeignHelpNumber=30 5550 183\n"
           "InstantSalesForeignCountries=0\nInstantSalesForeignPhoneNumber=30 5550 "
           "184\nInstantSalesForeignHelpNumber=30 5550 185\n"
           "[SalesInformation]\n" +
           salesLines;
}

// The line of the [SalesInformation] header in Profile().
constexpr std::uint32_t kSales = 13;

std::vector<SuppressionCase> Cases() {
    return {
        {"the findings of a profile without comments stand",
         Profile("Notes=1\nTaxRates=x\nTaxRates=y\n"),
         {},
         {{kSales + 1, "unknown-key"}, {kSales + 3, "repeated-key"}}},
        {"a comment suppresses its codes on the next line, past comments and blank lines",
         Profile("; vexmor-ignore unknown-key\n; another comment\n\nNotes=1\n"),
         {},
         {}},
        {"several codes, blanks around ',' and a reason after them",
         Profile("TaxRates=x\n;vexmor-ignore  repeated-key , trailing-blanks   -- the host reads the first\n"
                 "TaxRates=y  \n"),
         {},
         {}},
        {"a code of another finding leaves the finding, and suppresses nothing",
         Profile("; vexmor-ignore repeated-key\nNotes=1\n"),
         {},
         {{kSales + 1, "unused-suppression",
           "vexmor-ignore repeated-key suppresses nothing: line 15 has no "
           "repeated-key finding",
           17},
          {kSales + 2, "unknown-key"}}},
        {"only the next line: not the one after it",
         Profile("; vexmor-ignore unknown-key\nNotes=1\nMore=2\n"),
         {},
         {{kSales + 3, "unknown-key", "More"}}},
        {"the same finding on two lines needs a comment above each",
         Profile("; vexmor-ignore unknown-key\n"),
         {},
         {{kSales + 1, "unused-suppression", "no line follows it"}}},
        {"file-wide, anywhere in the file, also the findings on the profile as a whole",
         "[Offices]\nA=\n[OfficeA]\nOffice=A\nCountry=1080\nNotes=1\n"
         "; vexmor-ignore-file empty-number, unknown-key\n",
         {},
         {}},
        {"a finding on the profile as a whole is suppressed file-wide only",
         "; vexmor-ignore empty-number\n[Offices]\nA=\n[OfficeA]\nOffice=A\nCountry=1080\n"
         "RegistrationForeignCountries=0\nRegistrationForeignPhoneNumber=30 5550 182\nRegistrationForeignHelpNumber=30 "
         "5550 183\n"
         "InstantSalesForeignCountries=0\nInstantSalesForeignPhoneNumber=30 5550 184\n",
         {},
         {{1, "unused-suppression", "line 2 has no empty-number finding"}, {0, "empty-number", "InstantSales help"}}},
        {"a file-wide code that finds nothing suppresses nothing",
         Profile("TaxRates=x\n", "; vexmor-ignore-file unknown-key\n"),
         {},
         {{1, "unused-suppression",
           "vexmor-ignore-file unknown-key suppresses nothing: the profile has no "
           "unknown-key finding"}}},
        {"an unknown code, with the code probably meant",
         Profile("; vexmor-ignore unknwn-key\nNotes=1\n"),
         {},
         {{kSales + 1, "invalid-suppression",
           "names \"unknwn-key\", which is no rule's code, so it suppresses "
           "nothing: did you mean unknown-key?",
           17},
          {kSales + 2, "unknown-key"}}},
        {"a code far from any",
         Profile("; vexmor-ignore everything\nTaxRates=x\n"),
         {},
         {{kSales + 1, "invalid-suppression", "see 'vexmor check --list-rules'"}}},
        {"a directive without a code, and one with an empty code",
         Profile("; vexmor-ignore\n; vexmor-ignore-file unknown-key,\nNotes=1\n"),
         {},
         {{kSales + 1, "invalid-suppression", "vexmor-ignore names no code"},
          {kSales + 2, "invalid-suppression", "vexmor-ignore-file has an empty code"}}},
        {"a misspelt directive is said so, and suppresses nothing",
         Profile("; vexmor-ignroe unknown-key\nNotes=1\n; vexmor-ignorefile unknown-key\n"),
         {},
         {{kSales + 1, "invalid-suppression", "\"vexmor-ignroe\" is no vexmor directive"},
          {kSales + 2, "unknown-key"},
          {kSales + 3, "invalid-suppression", "write vexmor-ignore-file CODE"}}},
        {"the directive and its codes in any letter case",
         Profile("; VEXMOR-IGNORE UNKNOWN-KEY\nNotes=1\n; Vexmor-Ignore-File Repeated-Key\nTaxRates=x\nTaxRates=y\n"),
         {},
         {}},
        {"a code in capitals that suppresses nothing is unused, not unknown",
         Profile("; VEXMOR-IGNORE REPEATED-KEY\nNotes=1\n"),
         {},
         {{kSales + 1, "unused-suppression",
           "vexmor-ignore REPEATED-KEY suppresses nothing: line 15 has no repeated-key finding", 17},
          {kSales + 2, "unknown-key"}}},
        {"a comment that only mentions vexmor is none, and '#' starts no comment",
         Profile("; vexmor check passes this file\n# vexmor-ignore unknown-key\nNotes=1\n"),
         {},
         {{kSales + 2, "unknown-key", "a comment line starts with ';'"}, {kSales + 3, "unknown-key"}}},
        {"the findings on the comments are themselves suppressed file-wide",
         Profile("; vexmor-ignore repeated-key\nNotes=1\n; vexmor-ignore unknwn-key\n",
                 "; vexmor-ignore-file unused-suppression, invalid-suppression, unknown-key\n"),
         {},
         {}},
        {"a file-wide suppression of those findings that finds none suppresses nothing",
         Profile("TaxRates=x\n", "; vexmor-ignore-file unused-suppression\n"),
         {},
         {{1, "unused-suppression", "the profile has no unused-suppression finding"}}},
        {"a rule left out: its findings go, and a comment for it is not called unused",
         Profile("; vexmor-ignore repeated-key\nTaxRates=x\nTaxRates=y\n; vexmor-ignore repeated-key\nNotes=1\n"),
         {Rule::RepeatedKey},
         {{kSales + 5, "unknown-key"}}},
        {"unused-suppression left out",
         Profile("; vexmor-ignore repeated-key\nTaxRates=x\n"),
         {Rule::UnusedSuppression},
         {}},
        {"CR LF and lone CR line ends count lines as an editor does",
         Profile("; vexmor-ignore unknown-key\r\nNotes=1\r; vexmor-ignore repeated-key\r\nMore=2\n"),
         {},
         {{kSales + 3, "unused-suppression", "line 17 has no repeated-key"}, {kSales + 4, "unknown-key", "More"}}},
    };
}

class Suppressions : public ::testing::TestWithParam<SuppressionCase> {};

TEST_P(Suppressions, LeaveTheirFindings) {
    const SuppressionCase& suppressionCase = GetParam();
    RuleSelection selection;
    for (Rule rule : suppressionCase.ignored) selection.Drop(rule);
    const std::vector<Finding> found = CheckProfile(*model::ModelOfBytes(suppressionCase.profile), selection);

    std::ostringstream all;
    for (const Finding& finding : found)
        all << "\n  " << finding.line << ":" << finding.column << " " << finding.code << ": " << finding.message;
    SCOPED_TRACE("found:" + all.str());
    ASSERT_EQ(found.size(), suppressionCase.findings.size());
    // In the order given: by line, those on the profile as a whole last.
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Expected& expected = suppressionCase.findings[i];
        EXPECT_EQ(found[i].line, expected.line) << i;
        EXPECT_EQ(found[i].code, expected.code) << i;
        EXPECT_NE(found[i].message.find(expected.says), std::string::npos) << i << ": " << found[i].message;
        if (expected.column != 0) {
            EXPECT_EQ(found[i].column, expected.column) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Suppressions, ::testing::ValuesIn(Cases()));

// The library never reads a suppression: to it the line is a comment, which
// no section's key list names.
TEST(Suppressions, AreCommentsToTheLibrary) {
    const ProfileImage image = ProfileImage::FromBytes(
        "[Offices]\n; vexmor-ignore missing-office-section\n  ;vexmor-ignore-file unknown-key, repeated-key\nA=\n");
    const ProfileSection* offices = image.FindSection("Offices");
    ASSERT_NE(offices, nullptr);
    std::vector<std::string> listed;
    for (const ProfileEntry& entry : image.Entries(*offices)) {
        if (IsListedKey(image, entry)) listed.emplace_back(image.Text(entry.name));
    }
    EXPECT_EQ(listed, std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace vexmor::tool
