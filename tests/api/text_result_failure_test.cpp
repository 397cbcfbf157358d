// Memory exhaustion inside a text export: every allocation of the call is made
// to fail in turn, and each failing call must return 0 with the buffer intact.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/allocation_walk.h"
#include "vexmor.h"

namespace vexmor::test {
namespace {

constexpr std::int64_t kWalkLimit = 1000;

TEST(TextResultFailure, FailingQueryReturnsZero) {
    const std::int64_t failures = WalkAllocations(kWalkLimit, [](AllocationRun& run) {
        run.Arm();
        const int32_t result = GetCountryName(1222, nullptr);
        if (run.Refused()) {
            EXPECT_EQ(result, 0);
        } else {
            EXPECT_EQ(result, 25);
        }
    });
    EXPECT_GE(failures, 1) << "the name was built without allocating: the walk proved nothing";
}

// A host that reads the buffer after a failed copy reads the empty text, not
// whatever the buffer held; nothing past the NUL is written.
TEST(TextResultFailure, FailingCopyReturnsZeroAndWritesTheEmptyText) {
    const std::int64_t failures = WalkAllocations(kWalkLimit, [](AllocationRun& run) {
        char buffer[64];
        std::memset(buffer, 0x5A, sizeof buffer);
        run.Arm();
        const int32_t result = GetCountryName(1222, buffer);
        EXPECT_EQ(result, 0);
        if (run.Refused()) {
            ASSERT_EQ(buffer[0], '\0') << "a failed copy call left stale bytes as the text";
            for (std::size_t i = 1; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], 0x5A) << "byte " << i << " written";
        } else {
            EXPECT_STREQ(buffer, "United States of America");
        }
    });
    EXPECT_GE(failures, 1);
}

// The sized call after a caught failure: 0, and the empty text in a buffer
// that has room for it.
TEST(TextResultFailure, FailingSizedCallReturnsZeroAndWritesTheEmptyText) {
    const std::int64_t failures = WalkAllocations(kWalkLimit, [](AllocationRun& run) {
        char buffer[64];
        std::memset(buffer, 0x5A, sizeof buffer);
        run.Arm();
        const int32_t result = GetCountryNameEx(1222, buffer, sizeof buffer);
        if (run.Refused()) {
            EXPECT_EQ(result, 0);
            ASSERT_EQ(buffer[0], '\0') << "a failed call left stale bytes as the text";
            for (std::size_t i = 1; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], 0x5A) << "byte " << i << " written";
        } else {
            EXPECT_EQ(result, 25);
            EXPECT_STREQ(buffer, "United States of America");
        }
    });
    EXPECT_GE(failures, 1);
}

}  // namespace
}  // namespace vexmor::test
