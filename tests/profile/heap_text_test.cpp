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
    const std::string longText(300, 'q');
    HeapText copy(CopyToHeap(longText));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::string(copy.get()), longText);
}

TEST(CopyToHeap, OutOfMemoryGivesNull) {
    test::FailingAllocationScope scope(1);
    EXPECT_EQ(CopyToHeap("text"), nullptr);
    EXPECT_TRUE(test::AllocationWasRefused());
}

TEST(FreeHeapText, IgnoresNull) {
    FreeHeapText(nullptr);
}

}  // namespace
}  // namespace vexmor
