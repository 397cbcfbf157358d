// Memory exhaustion inside a text export: every allocation of the call is made
// to fail in turn, and each failing call must return 0 with the buffer intact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "support/allocation_walk.h"
#include "support/temp_files.h"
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

// The smallest buffers after each allocation failure: size 0 gets nothing,
// size 1 just the NUL, size 2 one byte of the text and the NUL, and a caught
// failure (answer 0) the empty text. The web site and the tax text absorb
// running out of memory with a fallback text; whatever they answer, the bytes
// written follow the answer.
TEST(TextResultFailure, SmallSizedBuffersAfterEveryFailure) {
    const TempProfile profile(
        "[WebSites]\nhttps://www.example.de/=1080\n[SalesInformation]\nTaxRates=Prices include VAT.\n");
    const char* path = profile.Path().c_str();
    struct Case {
        const char* name;
        std::function<int32_t(char*, uint32_t)> call;
        std::string text;
        bool failuresAreCaught;  // every refusal reaches the export's guard
    };
    // A name longer than the small-string buffer, so that building it allocates.
    const Case cases[] = {
        {"GetCountryNameEx", [](char* b, uint32_t n) { return GetCountryNameEx(1222, b, n); },
         "United States of America", true},
        {"GetWebSiteEx", [&](char* b, uint32_t n) { return GetWebSiteEx(1080, path, b, n); }, "https://www.example.de/",
         false},
        {"GetTaxInformationEx", [&](char* b, uint32_t n) { return GetTaxInformationEx(path, b, n); },
         "Prices include VAT.", false},
    };
    constexpr char kUntouched = 0x5A;
    for (const Case& c : cases) {
        for (const uint32_t size : {0u, 1u, 2u}) {
            SCOPED_TRACE(std::string(c.name) + ", size " + std::to_string(size));
            const std::int64_t refusals = WalkAllocations(kWalkLimit, [&](AllocationRun& run) {
                SCOPED_TRACE("refusing allocation " + std::to_string(run.Number()));
                char buffer[16];
                std::memset(buffer, kUntouched, sizeof buffer);
                run.Arm();
                const int32_t result = c.call(buffer, size);
                const bool refused = run.Refused();
                if (!refused) {
                    ASSERT_EQ(result, static_cast<int32_t>(c.text.size() + 1));
                }
                if (c.failuresAreCaught && refused) {
                    EXPECT_EQ(result, 0);
                }
                if (result == 0) {
                    ASSERT_TRUE(refused) << "answered 0 without a failure";
                }
                // Answer 0 leaves the empty text; else the text cut to size - 1 bytes.
                const std::size_t kept = size == 0 || result == 0
                                             ? 0
                                             : std::min<std::size_t>(static_cast<std::size_t>(result) - 1, size - 1);
                const std::size_t written = size == 0 ? 0 : kept + 1;
                if (size > 0) {
                    EXPECT_EQ(buffer[kept], '\0') << "no NUL where the text ends";
                }
                for (std::size_t i = 0; i < kept; ++i) {
                    EXPECT_NE(buffer[i], '\0') << "byte " << i;
                    if (!refused) {
                        EXPECT_EQ(buffer[i], c.text[i]) << "byte " << i;
                    }
                }
                for (std::size_t i = written; i < sizeof buffer; ++i) {
                    ASSERT_EQ(buffer[i], kUntouched) << "byte " << i << " written";
                }
            });
            EXPECT_GE(refusals, 1) << "the call never allocated: the walk proved nothing";
        }
    }
}

}  // namespace
}  // namespace vexmor::test
