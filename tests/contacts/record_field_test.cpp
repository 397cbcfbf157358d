#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "contacts/record_field.h"

namespace vexmor {
namespace {

struct BoundedCase {
    std::string source;
    std::int32_t size;
    std::string expected;  // the whole field afterwards; '#' marks an untouched byte
};

class CopyBoundedTest : public ::testing::TestWithParam<BoundedCase> {};

TEST_P(CopyBoundedTest, KeepsAtMostSizeMinusOneBytesThenNuls) {
    const BoundedCase& c = GetParam();
    char field[80];
    std::memset(field, '#', sizeof field);
    CopyBounded(field, c.source.c_str(), c.size);
    EXPECT_EQ(std::string(field, c.expected.size()), c.expected);
    for (std::size_t i = c.expected.size(); i < sizeof field; ++i) ASSERT_EQ(field[i], '#') << "byte " << i;
}

// The record is filled from views: the same cases through that overload.
TEST_P(CopyBoundedTest, AViewKeepsTheSameBytes) {
    const BoundedCase& c = GetParam();
    char field[80];
    std::memset(field, '#', sizeof field);
    CopyBounded(field, std::string_view(c.source), c.size);
    EXPECT_EQ(std::string(field, c.expected.size()), c.expected);
    for (std::size_t i = c.expected.size(); i < sizeof field; ++i) ASSERT_EQ(field[i], '#') << "byte " << i;
}

TEST(CopyBounded, AViewEndsAtItsEndOrAtANul) {
    const std::string_view text("office\0hidden", 13);
    char field[16];
    std::memset(field, '#', sizeof field);
    // A view into the middle of a text: nothing past its end is copied.
    CopyBounded(field, text.substr(0, 3), 8);
    EXPECT_EQ(std::string(field, 8), std::string("off\0\0\0\0\0", 8));
    std::memset(field, '#', sizeof field);
    CopyBounded(field, text, 16);
    EXPECT_EQ(std::string(field, 16), std::string("office\0\0\0\0\0\0\0\0\0\0", 16));
}

std::string Field(std::string text, std::size_t size) {
    text.resize(size, '\0');
    return text;
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyBoundedTest,
                         ::testing::Values(BoundedCase{std::string(63, 'a'), 64, Field(std::string(63, 'a'), 64)},
                                           BoundedCase{std::string(64, 'b'), 64, Field(std::string(63, 'b'), 64)},
                                           BoundedCase{std::string(70, 'c'), 64, Field(std::string(63, 'c'), 64)},
                                           BoundedCase{"hello", 64, Field("hello", 64)},
                                           BoundedCase{"", 8, Field("", 8)}, BoundedCase{"hello", 1, Field("", 1)},
                                           BoundedCase{"hello", 0, ""}, BoundedCase{"hello", -5, ""}));

}  // namespace
}  // namespace vexmor
