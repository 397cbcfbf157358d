// FillCountryComboBox on real COMBOBOX windows, through the loaded VEXMOR.DLL,
// read back with the box's own messages. Needs a display (xvfb-run under Wine):
// without one the windows cannot be made and every test fails.
#include <windows.h>

#include <string>

#include "country/expected_countries.h"
#include "support/exports.h"

namespace vexmor::test {
namespace {

constexpr int kCountries = 236;

class ComboBoxWindowTest : public ExportsTest {
protected:
    void SetUp() override {
        ExportsTest::SetUp();
        if (HasFatalFailure()) return;
        // A hidden top-level window to own the boxes.
        parent_ = CreateWindowExA(0, "STATIC", "VEXMOR test", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(parent_, nullptr) << "no window (error " << GetLastError() << "): is there a display?";
    }
    void TearDown() override {
        if (parent_ != nullptr) DestroyWindow(parent_);  // and its boxes
    }

    HWND CreateBox(DWORD extraStyle) {
        HWND box = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | extraStyle, 0, 0, 300,
                                   200, parent_, nullptr, GetModuleHandleA(nullptr), nullptr);
        EXPECT_NE(box, nullptr) << "CreateWindowExA(COMBOBOX) failed with " << GetLastError();
        return box;
    }

    static int Count(HWND box) { return static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0)); }
    static int Selection(HWND box) { return static_cast<int>(SendMessageA(box, CB_GETCURSEL, 0, 0)); }
    static std::string Text(HWND box, int index) {
        const LRESULT length = SendMessageA(box, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        if (length == CB_ERR) return "<no item>";
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        SendMessageA(box, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        return text;
    }
    static std::uint32_t Data(HWND box, int index) {
        return static_cast<std::uint32_t>(SendMessageA(box, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    }

    // Items `first` on are the table's names in order with their identifiers.
    static void ExpectCountriesFrom(HWND box, int first) {
        ASSERT_EQ(Count(box), first + kCountries);
        for (int i = 0; i < kCountries; ++i) {
            EXPECT_EQ(Text(box, first + i), kExpectedCountries[i].name) << "item " << first + i;
            EXPECT_EQ(Data(box, first + i), kExpectedCountries[i].id) << "item " << first + i;
        }
    }

    HWND parent_ = nullptr;
};

struct WindowCase {
    std::uint32_t countryId;
    int preloaded;       // the host's own items, before the countries
    int selectedBefore;  // CB_ERR: nothing selected
    int selectedAfter;
};

TEST_F(ComboBoxWindowTest, UnsortedBoxGetsEveryCountryInTableOrder) {
    const WindowCase cases[] = {
        {0, 0, CB_ERR, 222},                               // 0 wants "United States of America"
        {65536, 0, CB_ERR, 222},                           // only the low 16 bits count
        {66758, 0, CB_ERR, 222},                           // 1222 + 65536
        {1000, 0, CB_ERR, 0},                              // "Afghanistan"
        {999, 0, CB_ERR, CB_ERR},                          // not in the table: selection left as it was
        {1236, 3, 1, 1},          {1222, 3, CB_ERR, 225},  // the names follow the host's own items
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE("countryId " + std::to_string(c.countryId) + ", " + std::to_string(c.preloaded) + " items before");
        HWND box = CreateBox(0);
        ASSERT_NE(box, nullptr);
        for (int i = 0; i < c.preloaded; ++i) {
            const std::string text = "Host item " + std::to_string(i);
            SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(c.selectedBefore), 0);
        EXPECT_EQ(fillCountryComboBox_(box, c.countryId), 1);
        ExpectCountriesFrom(box, c.preloaded);
        for (int i = 0; i < c.preloaded; ++i) {
            EXPECT_EQ(Text(box, i), "Host item " + std::to_string(i)) << "the box was emptied";
        }
        EXPECT_EQ(Selection(box), c.selectedAfter);
        EXPECT_TRUE(IsWindow(box)) << "the box was destroyed";
        DestroyWindow(box);
    }
}

TEST_F(ComboBoxWindowTest, SecondCallAddsEveryCountryAgainAndSelectsTheSecondCopy) {
    HWND box = CreateBox(0);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(fillCountryComboBox_(box, 1222), 1);
    EXPECT_EQ(fillCountryComboBox_(box, 1222), 1);
    EXPECT_EQ(Count(box), 472);
    ExpectCountriesFrom(box, kCountries);
    EXPECT_EQ(Selection(box), 458);
}

// The box files each name by its own collation, so a name added later can
// stand before the wanted one (1222 before 1221): the selection must still
// land on the wanted country, for every country.
TEST_F(ComboBoxWindowTest, SortedBoxSelectsTheWantedCountry) {
    HWND box = CreateBox(CBS_SORT);
    ASSERT_NE(box, nullptr);
    for (const auto& country : kExpectedCountries) {
        SCOPED_TRACE(country.name);
        SendMessageA(box, CB_RESETCONTENT, 0, 0);
        ASSERT_EQ(fillCountryComboBox_(box, country.id), 1);
        ASSERT_EQ(Count(box), kCountries);
        const int selected = Selection(box);
        ASSERT_NE(selected, CB_ERR);
        EXPECT_EQ(Data(box, selected), country.id);
        EXPECT_EQ(Text(box, selected), country.name);
    }
}

TEST_F(ComboBoxWindowTest, SortedBoxGivesEveryItemItsOwnCountry) {
    HWND box = CreateBox(CBS_SORT);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(fillCountryComboBox_(box, 0), 1);
    ASSERT_EQ(Count(box), kCountries);
    for (int i = 0; i < kCountries; ++i) {
        const std::uint32_t id = Data(box, i);
        ASSERT_GE(id, 1000u) << "item " << i;
        ASSERT_LE(id, 1235u) << "item " << i;
        EXPECT_EQ(Text(box, i), kExpectedCountries[id - 1000].name) << "item " << i;
    }
    EXPECT_EQ(Text(box, Selection(box)), "United States of America");
}

TEST_F(ComboBoxWindowTest, NullWindowIsLeftAlone) {
    EXPECT_EQ(fillCountryComboBox_(nullptr, 1222), 1);
}

}  // namespace
}  // namespace vexmor::test
