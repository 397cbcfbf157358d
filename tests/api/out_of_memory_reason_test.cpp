// Running out of memory told through the thread's last error: every
// allocation of a call is refused in turn. A call that fails (answers 0) says
// it ran out of memory; one that met no refusal says it answered from the
// profile; one that absorbed the refusal and answered says either.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/allocation_walk.h"
#include "support/last_error.h"
#include "support/temp_files.h"
#include "vexmor.h"

namespace vexmor::test {
namespace {

constexpr std::int64_t kWalkLimit = 5000;

TEST(OutOfMemoryReason, EveryExportTellsItRanOutOfMemory) {
    const TempProfile profile(
        "[Offices]\nBerlin=\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\nRegistrationLocalCountries=1080\n"
        "RegistrationLocalPhoneNumber=030 5550 181\n[WebSites]\nhttps://www.example.de/=1080\n"
        "[SalesInformation]\nTaxRates=Prices include VAT.\n");
    const char* path = profile.Path().c_str();
    InternationalData record;
    InternationalData records[2];
    const uint32_t ids[] = {1080, 1222};
    char buffer[300];
    const struct {
        const char* name;
        std::function<int32_t()> call;
    } cases[] = {
        {"GetInternationalData", [&] { return GetInternationalData(1080, path, &record); }},
        {"GetInternationalDataList", [&] { return GetInternationalDataList(path, ids, 2, records); }},
        {"GetWebSiteEx", [&] { return GetWebSiteEx(1080, path, buffer, sizeof buffer); }},
        {"GetTaxInformation", [&] { return GetTaxInformation(path, nullptr); }},
        {"GetTaxInformationEx", [&] { return GetTaxInformationEx(path, buffer, sizeof buffer); }},
        {"GetCountryNameEx", [&] { return GetCountryNameEx(1222, buffer, sizeof buffer); }},
        {"GetCountryName", [&] { return GetCountryName(1222, nullptr); }},
    };
    const ReasonCodes& codes = ExpectedCodes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::int64_t outOfMemory = 0;
        WalkAllocations(kWalkLimit, [&](AllocationRun& run) {
            SpoilLastError();
            run.Arm();
            const int32_t result = c.call();
            const uint32_t code = ReadLastError();
            const bool refused = run.Refused();
            SCOPED_TRACE("refusing allocation " + std::to_string(run.Number()));
            if (code == codes.outOfMemory) ++outOfMemory;
            if (!refused) {
                EXPECT_EQ(code, codes.fromProfile);
            } else if (result == 0) {
                EXPECT_EQ(code, codes.outOfMemory);
            } else {
                EXPECT_TRUE(code == codes.fromProfile || code == codes.outOfMemory) << code;
            }
        });
        EXPECT_GE(outOfMemory, 1) << "no refusal was told as running out of memory";
    }
}

}  // namespace
}  // namespace vexmor::test
