// The C++ header when the library runs out of memory: every allocation of a
// lookup is refused in turn, and each refusal the library tells (its last
// error) reaches the host as std::bad_alloc, never as a record.
#include <gtest/gtest.h>

#include <new>
#include <optional>

#include "support/allocation_walk.h"
#include "support/temp_files.h"
#include "vexmor.hpp"

namespace vexmor::test {
namespace {

TEST(CppHeaderMemory, RunningOutOfMemoryThrowsBadAlloc) {
    const TempProfile profile(
        "[Offices]\nBerlin=\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\nRegistrationLocalCountries=1080\n"
        "RegistrationLocalPhoneNumber=030 5550 181\n");
    std::int64_t thrown = 0;
    WalkAllocations(5000, [&](AllocationRun& run) {
        bool threw = false;
        std::optional<::InternationalData> record;
        run.Arm();
        try {
            record = vexmor::InternationalDataFor(1080, profile.Path());
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        const bool refused = run.Refused();
        if (threw) ++thrown;
        EXPECT_TRUE(threw || record.has_value()) << "refusing allocation " << run.Number();
        if (!refused) {
            EXPECT_FALSE(threw);
        }
    });
    EXPECT_GE(thrown, 1) << "no refusal reached the host";
}

}  // namespace
}  // namespace vexmor::test
