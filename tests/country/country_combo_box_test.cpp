// FillCountryComboBox on Linux, through the loaded libvexmor.so: a recording
// box shows every callback, in order, with its arguments.
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "country/expected_countries.h"
#include "country/recording_combo_box.h"
#include "support/exports.h"

namespace vexmor::test {
namespace {

constexpr std::int32_t kCountries = 236;

class FillCountryComboBoxTest : public ExportsTest {
protected:
    // The country items from `first` on are the table's names in order, each
    // with its identifier as item data.
    static void ExpectCountriesFrom(const RecordingComboBox& box, std::int32_t first) {
        ASSERT_EQ(box.Count(), first + kCountries);
        for (std::int32_t i = 0; i < kCountries; ++i) {
            EXPECT_EQ(box.Text(first + i), kExpectedCountries[i].name) << "item " << first + i;
            EXPECT_EQ(box.Data(first + i), kExpectedCountries[i].id) << "item " << first + i;
        }
    }
};

struct FillCase {
    std::uint32_t countryId;
    std::uint32_t wanted;         // the identifier that is to be selected
    int preloaded;                // items the box held before
    std::int32_t selectedBefore;  // the box's selection before the call
    std::int32_t selectedAfter;
};

TEST_F(FillCountryComboBoxTest, AddsEveryCountryAndSelectsTheWantedOne) {
    const FillCase cases[] = {
        {0, 1222, 0, -1, 222},      // 0 wants "United States of America"
        {65536, 1222, 0, -1, 222},  // only the low 16 bits count
        {66758, 1222, 0, -1, 222},  // 1222 + 65536
        {1000, 1000, 0, -1, 0},     // the first row: index 0 is selected too
        {1235, 1235, 0, -1, 235},   // the last row
        {999, 999, 0, -1, -1},      // not in the table: selection left as it was
        {1236, 1236, 3, 1, 1},      // ... also when the host had selected something
        {1222, 1222, 3, -1, 225},   // the names follow the host's own items
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE("countryId " + std::to_string(c.countryId) + ", " + std::to_string(c.preloaded) + " items before");
        RecordingComboBox box;
        box.Preload(c.preloaded);
        box.Select(c.selectedBefore);
        EXPECT_EQ(fillCountryComboBox_(box.Record(), c.countryId), 1);
        ExpectSameCalls(box.Calls(), ExpectedFill(c.preloaded, c.wanted));
        ExpectCountriesFrom(box, c.preloaded);
        EXPECT_EQ(box.Selection(), c.selectedAfter);
        for (int i = 0; i < c.preloaded; ++i) {
            EXPECT_EQ(box.Text(i), "Host item " + std::to_string(i)) << "the box was emptied";
        }
        EXPECT_FALSE(box.Overflowed());
    }
}

TEST_F(FillCountryComboBoxTest, SecondCallAddsEveryCountryAgainAndSelectsTheSecondCopy) {
    RecordingComboBox box;
    ASSERT_EQ(fillCountryComboBox_(box.Record(), 1222), 1);
    box.ClearCalls();
    EXPECT_EQ(fillCountryComboBox_(box.Record(), 1222), 1);
    ExpectSameCalls(box.Calls(), ExpectedFill(kCountries, 1222));
    EXPECT_EQ(box.Count(), 2 * kCountries);
    ExpectCountriesFrom(box, kCountries);
    EXPECT_EQ(box.Selection(), 458);
    EXPECT_EQ(box.Data(458), 1222u);
}

TEST_F(FillCountryComboBoxTest, RefusedAddGetsNoItemDataAndCannotBeSelected) {
    struct RefusalCase {
        std::uint32_t countryId;
        std::vector<std::string> refused;
        std::optional<std::int32_t> selected;  // none: SetCurSel must not come
    };
    const RefusalCase cases[] = {
        // Canada (1038) refused: every later item moves up one, the wanted too.
        {1222, {"Canada"}, 221},
        {1222, {"United States of America"}, std::nullopt},
        {1000, {"Afghanistan", "Zimbabwe"}, std::nullopt},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE("countryId " + std::to_string(c.countryId) + ", refusing " + c.refused[0]);
        RecordingComboBox box;
        for (const auto& text : c.refused) box.Refuse(text);
        EXPECT_EQ(fillCountryComboBox_(box.Record(), c.countryId), 1);
        ExpectSameCalls(box.Calls(), ExpectedFill(0, c.countryId, c.refused));
        EXPECT_EQ(box.Count(), kCountries - static_cast<std::int32_t>(c.refused.size()));
        EXPECT_EQ(box.Selection(), c.selected.value_or(-1));
        if (c.selected) {
            EXPECT_EQ(box.Data(*c.selected), c.countryId);
        }
    }
}

// A sorted box files "United States of America" (1222) before "United States
// Virgin Islands" (1221), which was added first: the index that the add of
// 1221 answered no longer names it.
TEST_F(FillCountryComboBoxTest, SortedBoxSelectsTheWantedCountryEvenWhenLaterNamesMoveIt) {
    for (const auto& country : kExpectedCountries) {
        SCOPED_TRACE(country.name);
        RecordingComboBox box(RecordingComboBox::Order::Sorted);
        box.Preload(2);  // "Host item 0" and "1" sort among the countries
        ASSERT_EQ(fillCountryComboBox_(box.Record(), country.id), 1);
        ASSERT_GE(box.Selection(), 0);
        EXPECT_EQ(box.Data(box.Selection()), country.id);
        EXPECT_EQ(box.Text(box.Selection()), country.name);
        // The mend sends nothing extra: the same calls as for an unsorted box.
        ASSERT_EQ(box.Calls().size(), ExpectedFill(2, country.id).size());
    }
}

TEST_F(FillCountryComboBoxTest, SortedBoxGivesEveryItemItsOwnCountry) {
    RecordingComboBox box(RecordingComboBox::Order::Sorted);
    ASSERT_EQ(fillCountryComboBox_(box.Record(), 0), 1);
    ASSERT_EQ(box.Count(), kCountries);
    for (std::int32_t i = 0; i < kCountries; ++i) {
        const std::uint32_t id = box.Data(i);
        ASSERT_GE(id, 1000u);
        ASSERT_LE(id, 1235u);
        EXPECT_EQ(box.Text(i), kExpectedCountries[id - 1000].name) << "item " << i;
    }
    EXPECT_EQ(box.Text(box.Selection()), "United States of America");
}

TEST_F(FillCountryComboBoxTest, NullRecordIsLeftAlone) {
    EXPECT_EQ(fillCountryComboBox_(nullptr, 1222), 1);
    EXPECT_EQ(fillCountryComboBox_(nullptr, 0), 1);
}

TEST_F(FillCountryComboBoxTest, NullCallbacksAreSkipped) {
    {
        SCOPED_TRACE("no drawing callbacks");
        RecordingComboBox box;
        box.Record()->SetRedraw = nullptr;
        box.Record()->Invalidate = nullptr;
        EXPECT_EQ(fillCountryComboBox_(box.Record(), 1222), 1);
        std::vector<BoxCall> expected = ExpectedFill(0, 1222);
        std::erase_if(expected, [](const BoxCall& call) {
            return call.kind == BoxCall::Kind::SetRedraw || call.kind == BoxCall::Kind::Invalidate;
        });
        ExpectSameCalls(box.Calls(), expected);
        EXPECT_EQ(box.Selection(), 222);
    }
    {
        SCOPED_TRACE("no AddString: every add counts as refused");
        RecordingComboBox box;
        box.Record()->AddString = nullptr;
        EXPECT_EQ(fillCountryComboBox_(box.Record(), 1222), 1);
        ExpectSameCalls(box.Calls(), {BoxCall::Redraw(0), BoxCall::Redraw(1), BoxCall::Repaint()});
    }
    {
        SCOPED_TRACE("no callbacks at all");
        VexmorComboBox empty{};
        EXPECT_EQ(fillCountryComboBox_(&empty, 1222), 1);
    }
}

// Each callback left null alone: the library skips it and fills the box
// through the others, answering 1. A null AddString refuses every add, so
// no item data or selection follows.
TEST_F(FillCountryComboBoxTest, EachNullCallbackAloneIsSkipped) {
    constexpr std::uint32_t kWanted = 1080;
    constexpr std::int32_t kWantedIndex = 80;
    struct NullCase {
        const char* name;
        void (*clear)(VexmorComboBox& record);
        std::optional<BoxCall::Kind> skipped;  // none: no add, so only the drawing calls come
        std::int32_t count;
        std::int32_t selection;
        bool itemData;  // the items carry their country identifiers
    };
    const NullCase cases[] = {
        {"SetRedraw", [](VexmorComboBox& r) { r.SetRedraw = nullptr; }, BoxCall::Kind::SetRedraw, kCountries,
         kWantedIndex, true},
        {"AddString", [](VexmorComboBox& r) { r.AddString = nullptr; }, std::nullopt, 0, -1, false},
        {"SetItemData", [](VexmorComboBox& r) { r.SetItemData = nullptr; }, BoxCall::Kind::SetItemData, kCountries,
         kWantedIndex, false},
        {"SetCurSel", [](VexmorComboBox& r) { r.SetCurSel = nullptr; }, BoxCall::Kind::SetCurSel, kCountries, -1, true},
        {"Invalidate", [](VexmorComboBox& r) { r.Invalidate = nullptr; }, BoxCall::Kind::Invalidate, kCountries,
         kWantedIndex, true},
    };
    for (const NullCase& c : cases) {
        SCOPED_TRACE(std::string("null ") + c.name);
        RecordingComboBox box;
        c.clear(*box.Record());
        EXPECT_EQ(fillCountryComboBox_(box.Record(), kWanted), 1);
        std::vector<BoxCall> expected = ExpectedFill(0, kWanted);
        std::erase_if(expected, [&](const BoxCall& call) {
            return c.skipped ? call.kind == *c.skipped
                             : call.kind != BoxCall::Kind::SetRedraw && call.kind != BoxCall::Kind::Invalidate;
        });
        ExpectSameCalls(box.Calls(), expected);
        ASSERT_EQ(box.Count(), c.count);
        EXPECT_EQ(box.Selection(), c.selection);
        for (std::int32_t i = 0; i < box.Count(); ++i) {
            EXPECT_EQ(box.Text(i), kExpectedCountries[i].name) << "item " << i;
            EXPECT_EQ(box.Data(i), c.itemData ? kExpectedCountries[i].id : 0u) << "item " << i;
        }
    }
}

// A null Context is the host's to give: the library only hands it back, to
// every callback, and fills the box as with any other.
TEST_F(FillCountryComboBoxTest, NullContextIsHandedBackAsItIs) {
    static RecordingComboBox* box = nullptr;
    static int contexts = 0;  // callbacks that got a context other than null
    RecordingComboBox recording;
    box = &recording;
    contexts = 0;
    VexmorComboBox record = {
        nullptr,
        [](void* context, std::int32_t on) {
            contexts += context != nullptr;
            box->Record()->SetRedraw(box->Record()->Context, on);
        },
        [](void* context, const char* text) {
            contexts += context != nullptr;
            return box->Record()->AddString(box->Record()->Context, text);
        },
        [](void* context, std::int32_t index, std::uint32_t data) {
            contexts += context != nullptr;
            return box->Record()->SetItemData(box->Record()->Context, index, data);
        },
        [](void* context, std::int32_t index) {
            contexts += context != nullptr;
            return box->Record()->SetCurSel(box->Record()->Context, index);
        },
        [](void* context) {
            contexts += context != nullptr;
            box->Record()->Invalidate(box->Record()->Context);
        },
    };
    EXPECT_EQ(fillCountryComboBox_(&record, 1080), 1);
    EXPECT_EQ(contexts, 0);
    ExpectSameCalls(recording.Calls(), ExpectedFill(0, 1080));
    EXPECT_EQ(recording.Selection(), 80);
    box = nullptr;
}

// The host's callbacks may leave errno as they like; the library's code,
// success here, is set after the last of them.
TEST_F(FillCountryComboBoxTest, CallbacksCannotLeaveTheirErrnoAsTheAnswer) {
    VexmorComboBox box{};
    box.SetRedraw = [](void*, int32_t) { errno = EBADF; };
    box.AddString = [](void*, const char*) {
        errno = EIO;
        return int32_t{0};
    };
    box.Invalidate = [](void*) { errno = ENOSPC; };
    errno = EXDEV;
    EXPECT_EQ(fillCountryComboBox_(&box, 1222), 1);
    EXPECT_EQ(errno, 0) << std::strerror(errno);
}

}  // namespace
}  // namespace vexmor::test
