// Memory exhaustion inside a text export: every allocation of the call is made
// to fail in turn, and each failing call must return 0 with the buffer intact.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/failing_allocator.h"
#include "vexmor.h"

namespace vexmor::test {
namespace {

// Runs `call` with its 1st, 2nd, ... allocation refused until a run needs no
// refusal; returns how many runs failed.
template <typename Call>
int WalkAllocations(Call call) {
    int failures = 0;
    for (std::int64_t n = 1;; ++n) {
        const std::int64_t liveBefore = LiveAllocations();
        bool refused = false;
        {
            FailingAllocationScope scope(n);
            call(/*expectFailure=*/[&] { return AllocationWasRefused(); });
            refused = AllocationWasRefused();
        }
        EXPECT_EQ(LiveAllocations(), liveBefore) << "leak after refusing allocation " << n;
        if (!refused) break;
        ++failures;
        if (n > 1000) {
            ADD_FAILURE() << "allocation walk does not end";
            break;
        }
    }
    return failures;
}

TEST(TextResultFailure, FailingQueryReturnsZero) {
    const int failures = WalkAllocations([](auto refused) {
        const int32_t result = GetCountryName(1222, nullptr);
        if (refused()) {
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
    const int failures = WalkAllocations([](auto refused) {
        char buffer[64];
        std::memset(buffer, 0x5A, sizeof buffer);
        const int32_t result = GetCountryName(1222, buffer);
        EXPECT_EQ(result, 0);
        if (refused()) {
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
    const int failures = WalkAllocations([](auto refused) {
        char buffer[64];
        std::memset(buffer, 0x5A, sizeof buffer);
        const int32_t result = GetCountryNameEx(1222, buffer, sizeof buffer);
        if (refused()) {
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
