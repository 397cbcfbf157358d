// The platform's way of reading offices must give, office by office, what one
// keyed read per office key through the profile reader gives: on Linux the
// offices come from one walk over each section of the parsed file, and every
// odd line of a profile must be answered alike.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contacts/office_source.h"
#include "support/temp_files.h"

namespace vexmor {
namespace {

void ExpectSameText(const OfficeText& walked, const OfficeText& read, const std::string& what) {
    EXPECT_EQ(walked.IsPresent(), read.IsPresent()) << what;
    EXPECT_EQ(walked.Text(), read.Text()) << what;
}

void ExpectSameGroup(const ContactRecord& walked, const ContactRecord& read, const std::string& what) {
    ExpectSameText(walked.countries, read.countries, what + "Countries");
    const NumberRecord ContactRecord::*const numbers[] = {&ContactRecord::modem, &ContactRecord::phone,
                                                          &ContactRecord::fax, &ContactRecord::help};
    for (int i = 0; i < 4; ++i) {
        const std::string item = what + "number " + std::to_string(i);
        ExpectSameText((walked.*numbers[i]).number, (read.*numbers[i]).number, item);
        EXPECT_EQ((walked.*numbers[i]).tollFree, (read.*numbers[i]).tollFree) << item << " Free";
    }
    ExpectSameText(walked.mailAddress, read.mailAddress, what + "MailAddress");
}

// Reads the office named next in [Offices] through the reader as it visits
// the platform's record, and compares the two.
class Comparison final : public OfficeVisitor {
public:
    explicit Comparison(const std::string& path) {
        reader_.SetPath(path.c_str());
        names_ = reader_.ReadKeyNames("Offices");
        next_ = names_ ? names_.get() : "";
    }

    void Visit(const OfficeRecord& walked) override {
        ASSERT_NE(*next_, '\0') << "more offices visited than [Offices] lists";
        const std::string name = next_;
        next_ += name.size() + 1;
        ++visited_;
        OfficeScope read;
        ASSERT_TRUE(read.Record().Read(name.c_str(), reader_));
        const OfficeRecord& r = read.Record();
        ExpectSameText(walked.officeName, r.officeName, name + ": Office");
        ExpectSameText(walked.countryText, r.countryText, name + ": Country");
        ExpectSameText(walked.taxText, r.taxText, name + ": Tax");
        ExpectSameGroup(walked.registration.localGroup, r.registration.localGroup, name + ": RegistrationLocal");
        ExpectSameGroup(walked.registration.foreignGroup, r.registration.foreignGroup, name + ": RegistrationForeign");
        ExpectSameGroup(walked.instantSales.localGroup, r.instantSales.localGroup, name + ": InstantSalesLocal");
        ExpectSameGroup(walked.instantSales.foreignGroup, r.instantSales.foreignGroup, name + ": InstantSalesForeign");
    }

    bool AllVisited() const { return *next_ == '\0'; }
    int Visited() const { return visited_; }

private:
    ProfileReader reader_;
    HeapText names_;
    const char* next_ = "";
    int visited_ = 0;
};

struct OfficesCase {
    const char* name;
    std::string profile;
    int offices;
};

class OfficeSource : public ::testing::TestWithParam<OfficesCase> {};

TEST_P(OfficeSource, GivesWhatKeyedReadsGive) {
    const test::TempProfile file(GetParam().profile);
    ProfileReader reader;
    reader.SetPath(file.Path().c_str());
    Comparison comparison(file.Path());
    VisitProfileOffices(reader, comparison);
    EXPECT_TRUE(comparison.AllVisited());
    EXPECT_EQ(comparison.Visited(), GetParam().offices);
}

const std::string kLong(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    Profiles, OfficeSource,
    ::testing::Values(
        OfficesCase{"no_file", "", 0},
        OfficesCase{"plain",
                    "[Offices]\nA=\n[OfficeA]\nOffice=A\nCountry=1080\nRegistrationLocalCountries=1080\n"
                    "RegistrationLocalPhoneNumber=030 1\nRegistrationLocalPhoneFree=1\n",
                    1},
        // Letter case, blanks, quotes, repeats (the first counts, also without
        // '='), empty values, a comment, Free values that are no plain number.
        OfficesCase{"odd_lines",
                    "[offices]\n a = x\n;B=\nC\nd=\n[OFFICEA]\n  office =  \"Quoted\"  \nCOUNTRY=1080abc\n"
                    "registrationlocalcountries='1080|1038'\nRegistrationLocalCountries=1222\n"
                    "RegistrationLocalModemNumber\nRegistrationLocalModemNumber=later\n"
                    "RegistrationLocalModemFree= 0x1F\nRegistrationLocalFaxFree=-2\nRegistrationLocalHelpFree=\n"
                    "InstantSalesForeignMailAddress=\"\"\nInstantSalesForeignPhoneNumber=a\"b\"\n"
                    "RegistrationForeignFreeFax=1\nRegistrationLocalPhoneNumberX=1\nTax=t\n[Officed]\nOffice=D\n"
                    "[OfficeA]\nTax=second section, never read\n",
                    2},
        // Values cut at 259 bytes; a Free value read through its 29-byte buffer.
        OfficesCase{"long_values",
                    "[Offices]\nL=\n[OfficeL]\nOffice=" + kLong + "\nRegistrationForeignCountries=" + kLong +
                        "\nRegistrationForeignModemFree=" + std::string(40, '1') + "\n",
                    1},
        // An empty name ends the walk; offices without a section are empty.
        OfficesCase{"empty_name_ends", "[Offices]\nA=\nMissing=\n=\nB=\n[OfficeB]\nOffice=B\n[OfficeA]\nOffice=A\n", 2},
        OfficesCase{"empty_first_name", "[Offices]\n=\nA=\n[OfficeA]\nOffice=A\n", 0},
        // A name cut at a NUL byte keeps the blanks before it; the section is
        // looked up trimmed, as a keyed read looks it up.
        OfficesCase{"name_cut_at_nul",
                    std::string("[Offices]\nHead Office  \0x=\n[OfficeHead Office]\nCountry=1222\n", 60), 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexmor
