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

TEST(TextResultFailure, FailingCopyReturnsZeroAndLeavesTheBufferAsItWas) {
    const int failures = WalkAllocations([](auto refused) {
        char buffer[64];
        std::memset(buffer, 0x5A, sizeof buffer);
        const int32_t result = GetCountryName(1222, buffer);
        EXPECT_EQ(result, 0);
        if (refused()) {
            for (unsigned char byte : buffer) ASSERT_EQ(byte, 0x5A) << "a failed copy call wrote the buffer";
        } else {
            EXPECT_STREQ(buffer, "United States of America");
        }
    });
    EXPECT_GE(failures, 1);
}

}  // namespace
}  // namespace vexmor::test
