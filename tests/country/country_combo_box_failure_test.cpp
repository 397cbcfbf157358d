// Memory exhaustion while the country names go into the box: every allocation
// of the call is made to fail in turn. Each failing call must give 0, keep the
// items it added, switch drawing on again as its last act, and neither select
// nor repaint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "country/expected_countries.h"
#include "country/recording_combo_box.h"
#include "support/allocation_walk.h"
#include "vexmor.h"

namespace vexmor::test {
namespace {

// What a fill that stopped after `added` countries leaves in the call record.
std::vector<BoxCall> StoppedFill(std::size_t added) {
    std::vector<BoxCall> calls{BoxCall::Redraw(0)};
    for (std::size_t i = 0; i < added; ++i) {
        calls.push_back(BoxCall::Add(kExpectedCountries[i].name));
        calls.push_back(BoxCall::ItemData(static_cast<std::int32_t>(i), kExpectedCountries[i].id));
    }
    calls.push_back(BoxCall::Redraw(1));
    return calls;
}

TEST(FillCountryComboBoxFailure, FailedFillKeepsItsItemsAndTurnsDrawingBackOn) {
    // 1000 is added first, so a failure comes after the wanted country is in.
    for (const std::uint32_t countryId : {0u, 1000u}) {
        SCOPED_TRACE("countryId " + std::to_string(countryId));
        int failuresAfterAdds = 0;
        WalkAllocations(1000, [&](AllocationRun& run) {
            RecordingComboBox box;  // its storage is reserved here, outside the walk
            run.Arm();
            const std::int32_t result = FillCountryComboBox(box.Record(), countryId);
            const bool refused = run.Refused();
            ASSERT_FALSE(box.Overflowed());
            if (!refused) {
                EXPECT_EQ(result, 1);
                ExpectSameCalls(box.Calls(), ExpectedFill(0, countryId == 0 ? 1222 : countryId));
                return;
            }
            SCOPED_TRACE("allocation " + std::to_string(run.Number()) + " refused");
            EXPECT_EQ(result, 0);
            const std::size_t added = static_cast<std::size_t>(box.Count());
            ExpectSameCalls(box.Calls(), StoppedFill(added));
            for (std::size_t i = 0; i < added; ++i) {
                EXPECT_EQ(box.Text(static_cast<std::int32_t>(i)), kExpectedCountries[i].name);
            }
            EXPECT_EQ(box.Selection(), -1);
            if (added > 0) ++failuresAfterAdds;
        });
        EXPECT_GE(failuresAfterAdds, 1) << "no failure came after an add: the walk proved nothing";
    }
}

// A null record is left alone before any work begins, so it cannot fail.
TEST(FillCountryComboBoxFailure, NullRecordAllocatesNothing) {
    std::int32_t result = -1;
    bool refused = false;
    {
        FailingAllocationScope scope(1);
        result = FillCountryComboBox(nullptr, 0);
        refused = AllocationWasRefused();
    }
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(refused);
}

}  // namespace
}  // namespace vexmor::test
