#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "country/country_table.h"
#include "country/expected_countries.h"

namespace vexmor {
namespace {

using test::kExpectedCountries;

TEST(CountryTable, EveryRowMatchesThePublishedTable) {
    ASSERT_EQ(CountryCount(), 236);
    ASSERT_EQ(std::size(kExpectedCountries), 236u);
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        const CountryInfo* row = CountryAt(i);
        ASSERT_NE(row, nullptr) << "index " << i;
        const auto& expected = kExpectedCountries[i];
        EXPECT_EQ(row->id, expected.id) << "index " << i;
        EXPECT_STREQ(row->callingCode, expected.callingCode) << "country " << expected.id;
        EXPECT_STREQ(row->accessPrefix, expected.accessPrefix) << "country " << expected.id;
    }
}

TEST(CountryTable, TwentyThreeNorthAmericanPlanRowsWithSixOddPrefixes) {
    std::set<CountryId> odd;
    int callingCodeOne = 0;
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        const CountryInfo* row = CountryAt(i);
        if (std::strcmp(row->callingCode, "1") != 0) continue;
        ++callingCodeOne;
        if (std::strcmp(row->accessPrefix, "011") != 0) odd.insert(row->id);
    }
    EXPECT_EQ(callingCodeOne, 23);
    EXPECT_EQ(odd, (std::set<CountryId>{1006, 1016, 1106, 1196, 1211, 1215}));
}

TEST(CountryTable, RowsAreHandedOutByReference) {
    EXPECT_EQ(FindCountryById(1038), CountryAt(38));
    EXPECT_EQ(FindCountryByText("1038"), CountryAt(38));
}

TEST(CountryAt, BoundsGiveNone) {
    EXPECT_EQ(CountryAt(-1), nullptr);
    EXPECT_EQ(CountryAt(236), nullptr);
    EXPECT_EQ(CountryAt(INT32_MIN), nullptr);
    EXPECT_EQ(CountryAt(INT32_MAX), nullptr);
    ASSERT_NE(CountryAt(0), nullptr);
    EXPECT_EQ(CountryAt(0)->id, 1000);
    ASSERT_NE(CountryAt(235), nullptr);
    EXPECT_EQ(CountryAt(235)->id, 1235);
}

struct IdCase {
    std::uint32_t argument;
    std::optional<CountryId> expected;
};

class FindCountryByIdTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(FindCountryByIdTest, MatchesTheLow16Bits) {
    const CountryInfo* row = FindCountryById(GetParam().argument);
    if (GetParam().expected) {
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, *GetParam().expected);
    } else {
        EXPECT_EQ(row, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FindCountryByIdTest,
                         ::testing::Values(IdCase{1038, 1038}, IdCase{1038 + 65536, 1038}, IdCase{1000, 1000},
                                           IdCase{1235, 1235}, IdCase{0xFFFF0000u + 1222, 1222},
                                           IdCase{999, std::nullopt}, IdCase{1236, std::nullopt},
                                           IdCase{0, std::nullopt}, IdCase{65536, std::nullopt},
                                           IdCase{0xFFFFFFFFu, std::nullopt}));

struct TextCase {
    const char* text;
    std::optional<CountryId> expected;
};

class FindCountryByTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FindCountryByTextTest, ReadsADecimalNumberModulo65536) {
    const CountryInfo* row = FindCountryByText(GetParam().text);
    if (GetParam().expected) {
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, *GetParam().expected);
    } else {
        EXPECT_EQ(row, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindCountryByTextTest,
    ::testing::Values(TextCase{"1222", 1222}, TextCase{"   1222", 1222}, TextCase{"\t\n\v\f\r 1222", 1222},
                      TextCase{"+1222", 1222}, TextCase{"1222abc", 1222}, TextCase{"1222 1038", 1222},
                      TextCase{"66758", 1222},
                      // 4294968518 = 2^32 + 1222: beyond 32 bits is no error.
                      TextCase{"4294968518", 1222},
                      // -64314 is 1222 modulo 65536.
                      TextCase{"-64314", 1222}, TextCase{"01038", 1038}, TextCase{"0", std::nullopt},
                      TextCase{"65536", std::nullopt}, TextCase{"999", std::nullopt}, TextCase{"1236", std::nullopt},
                      TextCase{"-1222", std::nullopt}, TextCase{"abc", std::nullopt}, TextCase{"", std::nullopt},
                      TextCase{"+", std::nullopt}, TextCase{"+-1222", std::nullopt}, TextCase{"- 1222", std::nullopt},
                      TextCase{nullptr, std::nullopt}));

TEST(IsNorthAmerica, OnlyTheUnitedStatesAndCanada) {
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        const CountryInfo& row = *CountryAt(i);
        const bool expected = row.id == 1222 || row.id == 1038;
        EXPECT_EQ(IsNorthAmerica(row), expected) << row.id;
    }
    EXPECT_EQ(kDefaultCountryId, 1222);
}

}  // namespace
}  // namespace vexmor
