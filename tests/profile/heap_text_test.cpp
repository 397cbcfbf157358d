#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "profile/heap_text.h"
#include "support/failing_allocator.h"

namespace vexmor {
namespace {

TEST(CopyToHeap, EmptyTextGivesNull) {
    EXPECT_EQ(CopyToHeap(""), nullptr);
}

TEST(CopyToHeap, CopiesTheTextWithItsNul) {
    HeapText one(CopyToHeap("x"));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(std::memcmp(one.get(), "x", 2), 0);
    const std::string long_text(300, 'q');
    HeapText copy(CopyToHeap(long_text));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::string(copy.get()), long_text);
}

TEST(CopyToHeap, OutOfMemoryGivesNull) {
    test::FailingAllocationScope scope(1);
    EXPECT_EQ(CopyToHeap("text"), nullptr);
    EXPECT_TRUE(test::AllocationWasRefused());
}

TEST(FreeHeapText, IgnoresNull) {
    FreeHeapText(nullptr);
}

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
