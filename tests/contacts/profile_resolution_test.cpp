// A whole profile resolved at once must answer every country exactly as
// GetInternationalData, GetWebSite and GetTaxInformation answer it alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contacts/profile_resolution.h"
#include "support/temp_files.h"
#include "vexmor.h"

namespace vexmor {
namespace {

// Offices of every kind of list and gap: wildcards, the two North American
// countries, blanks, repeats, text that names no country, groups without
// numbers, numbers without a group, offices without a usable country.
std::string MixedProfile() {
    const char* const lists[] = {"0",         "1222|1038", " 1080 | 1073 ",  "01222|1000", "1222| 0",
                                 "1080,1038", "",          "1235|1000|1117", "1038|1038",  "abc|1222"};
    const char* const countries[] = {"1080", "1222", "1038", "1073", "999", "", "1117", " 1220", "1235"};
    std::string offices = "[Offices]\n";
    std::string sections;
    // Few enough for the Windows build, whose every read asks the system afresh.
    for (int i = 0; i < 12; ++i) {
        const std::string name = "O" + std::to_string(i);
        offices += name + "=\n";
        sections += "[Office" + name + "]\nOffice=Office " + std::to_string(i) + "\n";
        sections += "Country=" + std::string(countries[i % 9]) + "\n";
        int key = 0;
        for (const char* service : {"Registration", "InstantSales"}) {
            for (const char* group : {"Local", "Foreign"}) {
                const std::string prefix = std::string(service) + group;
                ++key;
                sections += prefix + "Countries=" + lists[(i + key) % 10] + "\n";
                const char* const items[] = {"Modem", "Phone", "Fax", "Help"};
                for (int item = 0; item < 4; ++item) {
                    // Leave gaps, so later offices and the built-in one fill them.
                    if ((i + item + key) % 3 == 0) continue;
                    sections +=
                        prefix + items[item] + "Number=" + std::to_string(i) + "-" + prefix + items[item] + "\n";
                    sections += prefix + items[item] + "Free=" + std::to_string((i + item) % 3) + "\n";
                }
                if ((i + key) % 4 != 0)
                    sections += prefix + "MailAddress=Office " + std::to_string(i) + "|@Department@\n";
            }
        }
    }
    return offices + sections +
           "[WebSites]\nhttps://americas.example/=1222|1038\nhttps://de.example/= 1080 \n"
           "https://later.example/=1222\nhttps://some.example/=1073|1117|1000\n"
           "[SalesInformation]\nTaxRates=Tax text\n";
}

struct ResolutionCase {
    const char* name;
    std::string profile;
};

class ProfileResolution : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ProfileResolution, AnswersEveryCountryAsTheExportsDo) {
    const test::TempProfile file(GetParam().profile);
    const char* path = file.Path().c_str();
    ProfileReader reader;
    reader.SetPath(path);
    const std::vector<const CountryInfo*> countries = EveryCountry();
    const std::vector<InternationalInfo> infos = ResolveCountries(reader, countries);
    ASSERT_EQ(infos.size(), countries.size());
    for (std::size_t i = 0; i < countries.size(); ++i) {
        const CountryId id = countries[i]->id;
        SCOPED_TRACE(id);
        InternationalData alone;
        InternationalData together;
        std::memset(&alone, 0x5A, sizeof alone);
        std::memset(&together, 0x5A, sizeof together);
        ASSERT_EQ(GetInternationalData(id, path, &alone), 1);
        infos[i].CopyToRecord(&together);
        ASSERT_EQ(std::memcmp(&alone, &together, sizeof alone), 0);

        std::string webSite(static_cast<std::size_t>(GetWebSite(id, path, nullptr)), '\0');
        GetWebSite(id, path, webSite.data());
        webSite.pop_back();
        EXPECT_EQ(infos[i].webSite, webSite);
    }
    std::string tax(static_cast<std::size_t>(GetTaxInformation(path, nullptr)), '\0');
    GetTaxInformation(path, tax.data());
    tax.pop_back();
    EXPECT_EQ(infos.front().taxInformation, tax);
}

// Any set of countries, in any order, repeats included.
TEST_P(ProfileResolution, AnswersASetOfCountriesInItsOrder) {
    const test::TempProfile file(GetParam().profile);
    ProfileReader reader;
    reader.SetPath(file.Path().c_str());
    const CountryInfo* const countries[] = {FindCountryById(1222), FindCountryById(1000), FindCountryById(1080),
                                            FindCountryById(1222)};
    const std::vector<InternationalInfo> infos = ResolveCountries(reader, countries);
    ASSERT_EQ(infos.size(), 4u);
    for (std::size_t i = 0; i < infos.size(); ++i) {
        InternationalData alone;
        InternationalData together;
        std::memset(&alone, 0, sizeof alone);
        std::memset(&together, 0, sizeof together);
        ASSERT_EQ(GetInternationalData(countries[i]->id, file.Path().c_str(), &alone), 1);
        infos[i].CopyToRecord(&together);
        EXPECT_EQ(std::memcmp(&alone, &together, sizeof alone), 0) << countries[i]->id;
    }
}

// Sets of one, two, three and every country on a profile that answers each
// of the few differently (office, group, web site): each answer equals the
// export's record byte for byte, padding filled alike.
TEST(ProfileResolutionSets, EachSizeOfSetAnswersEveryCountryAsTheExport) {
    const test::TempProfile file(
        "[Offices]\nBerlin=\n"
        "[OfficeBerlin]\nOffice=Berlin office\nCountry=1080\n"
        "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n"
        "RegistrationForeignCountries=1073\nRegistrationForeignPhoneNumber=30 5550 183\n"
        "InstantSalesLocalCountries=1014\nInstantSalesLocalHelpNumber=01 5550 182\n"
        "[WebSites]\nhttps://de.example/=1080\nhttps://fr.example/=1073\n"
        "[SalesInformation]\nTaxRates=Tax text\n");
    const char* path = file.Path().c_str();
    const std::vector<const CountryInfo*> every = EveryCountry();
    const std::vector<std::vector<const CountryInfo*>> sets = {
        {FindCountryById(1080)},
        {FindCountryById(1080), FindCountryById(1073)},
        {FindCountryById(1073), FindCountryById(1080)},
        {FindCountryById(1080), FindCountryById(1073), FindCountryById(1014)},
        {FindCountryById(1014), FindCountryById(1222), FindCountryById(1073)},
        every,
    };
    for (const std::vector<const CountryInfo*>& countries : sets) {
        SCOPED_TRACE(std::to_string(countries.size()) + " countries, the first " +
                     std::to_string(countries.front()->id));
        ProfileReader reader;
        reader.SetPath(path);
        const std::vector<InternationalInfo> infos = ResolveCountries(reader, countries);
        ASSERT_EQ(infos.size(), countries.size());
        std::vector<InternationalData> records(countries.size());
        for (std::size_t i = 0; i < countries.size(); ++i) {
            SCOPED_TRACE(countries[i]->id);
            InternationalData alone;
            std::memset(&alone, 0x5A, sizeof alone);
            std::memset(&records[i], 0x5A, sizeof records[i]);
            ASSERT_EQ(GetInternationalData(countries[i]->id, path, &alone), 1);
            infos[i].CopyToRecord(&records[i]);
            EXPECT_EQ(std::memcmp(&alone, &records[i], sizeof alone), 0);
        }
        // The fixture shows a fault only while the few countries' answers differ.
        if (countries.size() > 1 && countries.size() < every.size()) {
            EXPECT_NE(std::memcmp(&records[0], &records[1], sizeof records[0]), 0) << "the fixture answers alike";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, ProfileResolution,
                         ::testing::Values(ResolutionCase{"empty", ""}, ResolutionCase{"mixed", MixedProfile()},
                                           ResolutionCase{"no_offices_section",
                                                          "[WebSites]\nhttps://all.example/=0\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexmor
