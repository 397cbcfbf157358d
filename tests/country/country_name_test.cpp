#include <cstring>
#include <string>

#include "country/expected_countries.h"
#include "support/exports.h"
#include "vexmor_build_config.h"

namespace vexmor::test {
namespace {

class GetCountryNameTest : public ExportsTest {};

TEST_F(GetCountryNameTest, QueryReturnsLengthPlusOne) {
    EXPECT_EQ(getCountryName_(1222, nullptr), 25);  // "United States of America"
    EXPECT_EQ(getCountryName_(1222 + 65536, nullptr), 25);
    EXPECT_EQ(getCountryName_(1235, nullptr), 9);  // "Zimbabwe"
    EXPECT_EQ(getCountryName_(0, nullptr), 1);
    EXPECT_EQ(getCountryName_(999, nullptr), 1);
    EXPECT_EQ(getCountryName_(1, nullptr), static_cast<int32_t>(std::strlen(VEXMOR_DEFAULT_WEBSITE) + 1));
}

TEST_F(GetCountryNameTest, CopyWritesTheNameAndItsNulOnly) {
    char buffer[32];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(getCountryName_(1222, buffer), 0);
    EXPECT_STREQ(buffer, "United States of America");
    EXPECT_EQ(buffer[25], 'x');
}

TEST_F(GetCountryNameTest, IdentifierWithoutStringGivesOneNul) {
    for (uint32_t id : {0u, 2u, 999u, 1236u, 65535u, 65536u}) {
        char buffer[4] = {'x', 'x', 'x', 'x'};
        EXPECT_EQ(getCountryName_(id, buffer), 0) << id;
        EXPECT_EQ(buffer[0], '\0') << id;
        EXPECT_EQ(buffer[1], 'x') << id;
    }
}

TEST_F(GetCountryNameTest, EveryCountryHasItsPublishedName) {
    for (const auto& country : kExpectedCountries) {
        EXPECT_EQ(CountryName(country.id), country.name) << country.id;
        EXPECT_EQ(CountryName(country.id + 65536u), country.name) << country.id;
    }
}

TEST_F(GetCountryNameTest, IdentifierOneIsTheDefaultWebAddress) {
    EXPECT_EQ(CountryName(1), VEXMOR_DEFAULT_WEBSITE);
}

TEST_F(GetCountryNameTest, ExportedUnderItsPlainName) {
    EXPECT_EQ(library_.ExportByName("GetCountryName"), library_.Export("GetCountryName", kGetCountryNameOrdinal));
    EXPECT_EQ(library_.ExportByName("GetCountryName@8"), nullptr);
    EXPECT_EQ(library_.ExportByName("_GetCountryName@8"), nullptr);
}

}  // namespace
}  // namespace vexmor::test
