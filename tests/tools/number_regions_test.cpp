// The country table's regions against libphonenumber's metadata: every region
// is one it knows, and the number check is skipped exactly where the table
// gives no region, or a calling code that is not libphonenumber's for it.
#include <gtest/gtest.h>
#include <phonenumbers/phonenumberutil.h>

#include <set>
#include <string>
#include <vector>

#include "country/country_table.h"
#include "vexmor/lint/number_regions.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool {
namespace {

using i18n::phonenumbers::PhoneNumberUtil;

// The countries whose numbers the check does not judge, and why: the table
// keeps the calling codes the library dials, some of which have changed
// since, or were never their region's own.
struct Skipped {
    CountryId id;
    std::string region;
    int libraryCode;  // libphonenumber's for the region; 0 for no region
};

const std::vector<Skipped> kSkipped = {
    {1003, "AS", 1},    // American Samoa: the table dials 684
    {1013, "", 0},      // Australian Antarctic Territory
    {1045, "CX", 61},   // Christmas Island: 672
    {1055, "CZ", 420},  // Czech Republic: 42
    {1087, "GU", 1},    // Guam: 671
    {1088, "", 0},      // Guantanamo Bay
    {1115, "KG", 996},  // Kyrgyzstan: 7
    {1122, "LI", 423},  // Liechtenstein: 41
    {1136, "YT", 262},  // Mayotte Island: 269
    {1140, "MC", 377},  // Monaco: 33
    {1174, "MP", 1},    // Rota Island: 670
    {1178, "MP", 1},    // Saipan Island: 670
    {1186, "SK", 421},  // Slovak Republic: 42
    {1204, "TJ", 992},  // Tajikistan: 7
    {1207, "MP", 1},    // Tinian Island: 670
    {1214, "TM", 993},  // Turkmenistan: 7
    {1224, "UZ", 998},  // Uzbekistan: 7
};

std::string Describe(const Skipped& row) {
    return std::to_string(row.id) + " " + CountryName(row.id) + " [" + row.region + "] " +
           std::to_string(row.libraryCode);
}

TEST(NumberRegions, EveryRegionIsOneLibphonenumberKnows) {
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    std::set<std::string> supported;
    util.GetSupportedRegions(&supported);
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        const CountryInfo& row = *CountryAt(i);
        const std::string region(CountryRegion(row.id));
        if (region.empty()) continue;
        EXPECT_TRUE(supported.contains(region)) << row.id << " " << CountryName(row.id) << ": " << region;
    }
}

TEST(NumberRegions, TheCheckIsSkippedWhereTheCallingCodeIsNotLibphonenumbers) {
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    std::vector<std::string> skipped;
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        const CountryInfo& row = *CountryAt(i);
        const std::string region(CountryRegion(row.id));
        const int code = region.empty() ? 0 : util.GetCountryCodeForRegion(region);
        const bool same = code != 0 && std::to_string(code) == row.callingCode;
        if (!same) skipped.push_back(Describe({row.id, region, code}));
        EXPECT_EQ(CheckedRegion(row), same ? region : "") << row.id << " " << CountryName(row.id);
    }
    std::vector<std::string> expected;
    for (const Skipped& row : kSkipped) expected.push_back(Describe(row));
    EXPECT_EQ(skipped, expected);
}

TEST(NumberRegions, NoRegionOutsideTheTable) {
    EXPECT_EQ(CountryRegion(999), "");
    EXPECT_EQ(CountryRegion(1236), "");
    EXPECT_EQ(CountryRegion(1080), "DE");
    EXPECT_EQ(CountryRegion(1235), "ZW");
}

}  // namespace
}  // namespace vexmor::tool
