// Reading the record back in tests: one expected entry per contact.
#ifndef VEXMOR_TESTS_CONTACTS_RECORD_EXPECTATIONS_H
#define VEXMOR_TESTS_CONTACTS_RECORD_EXPECTATIONS_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "vexmor.h"
#include "vexmor_build_config.h"
#include "vexmor_builtin_office.h"

namespace vexmor::test {

struct Number {
    std::string office;
    uint16_t country;
    int32_t local;
    int32_t tollFree;
    std::string number;
    std::string prefix;
};

struct Address {
    std::string office;
    uint16_t country;
    int32_t local;
    std::string address;
};

inline int32_t NorthAmericaFlag(uint16_t country) {
    return (country == 1222 || country == 1038) ? 1 : 0;
}

// A text field: its text, and NUL bytes up to the field's end.
template <std::size_t N>
::testing::AssertionResult FieldHolds(const char (&field)[N], const std::string& text) {
    const std::string expected = text.substr(0, N - 1);
    const auto length = static_cast<std::size_t>(std::find(field, field + N, '\0') - field);
    if (length == N) return ::testing::AssertionFailure() << "field of " << N << " bytes without NUL";
    if (std::string(field, length) != expected) {
        return ::testing::AssertionFailure()
               << "holds \"" << std::string(field, length) << "\", expected \"" << expected << "\"";
    }
    for (std::size_t i = length; i < N; ++i) {
        if (field[i] != '\0') return ::testing::AssertionFailure() << "byte " << i << " after the text is not NUL";
    }
    return ::testing::AssertionSuccess();
}

inline void ExpectNumber(const NumberInfo& actual, const Number& expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(FieldHolds(actual.OfficeName, expected.office));
    EXPECT_EQ(actual.OfficeCountry, expected.country);
    EXPECT_EQ(actual.OfficeNorthAmerica, NorthAmericaFlag(expected.country));
    EXPECT_EQ(actual.Local, expected.local);
    EXPECT_EQ(actual.TollFree, expected.tollFree);
    EXPECT_TRUE(FieldHolds(actual.Number, expected.number));
    EXPECT_TRUE(FieldHolds(actual.DialPrefix, expected.prefix));
}

inline void ExpectAddress(const AddressInfo& actual, const Address& expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(FieldHolds(actual.OfficeName, expected.office));
    EXPECT_EQ(actual.OfficeCountry, expected.country);
    EXPECT_EQ(actual.OfficeNorthAmerica, NorthAmericaFlag(expected.country));
    EXPECT_EQ(actual.Local, expected.local);
    EXPECT_TRUE(FieldHolds(actual.Address, expected.address));
}

// The fallback office's contacts as the record shows them.
inline const std::string kBuiltinName = VEXMOR_OFFICE_NAME;
inline const std::string kBuiltinLocalAddress = VEXMOR_OFFICE_ADDRESS;
inline const std::string kBuiltinForeignAddress = VEXMOR_OFFICE_ADDRESS "|" VEXMOR_OFFICE_COUNTRY_LINE;

inline Number BuiltinLocal(const char* number) {
    return {kBuiltinName, 1222, 1, 1, number, ""};
}
inline Number BuiltinForeign(const char* number, const std::string& prefix) {
    return {kBuiltinName, 1222, 0, 0, number, prefix + " 1 "};
}

// The padding bytes of the record: never written.
inline const std::size_t kPaddingOffsets[] = {
    2,
    8 + 0 * 208 + 66,
    8 + 1 * 208 + 66,
    8 + 2 * 208 + 66,
    8 + 3 * 208 + 66,
    8 + 832 + 66,
    1172 + 0 * 208 + 66,
    1172 + 1 * 208 + 66,
    1172 + 2 * 208 + 66,
    1172 + 3 * 208 + 66,
    1172 + 832 + 66,
};

}  // namespace vexmor::test

#endif
