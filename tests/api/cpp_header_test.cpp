// A C++ host that includes only vexmor.hpp: its answers are the C calls'.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "country/expected_countries.h"
#include "support/last_error.h"
#include "support/temp_files.h"
#include "vexmor.hpp"

namespace vexmor::test {
// Inside the namespace the record type is no longer hidden by a function of its name.
static_assert(sizeof(InternationalData) == 2848, "the record type of vexmor.h");
}  // namespace vexmor::test

namespace {

// What the C call answers for an identifier, however it is read.
std::string CText(uint32_t countryId) {
    char text[300];
    EXPECT_GT(GetCountryNameEx(countryId, text, sizeof text), 0);
    return text;
}

TEST(CppHeader, CountryNameOnlyInsideTheTable) {
    struct Case {
        uint32_t countryId;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {1000, "Afghanistan"},
        {1235, "Zimbabwe"},
        {1222 + 65536, "United States of America"},
        {0xFFFF0000u + 1080, "Germany"},
        {999, std::nullopt},
        {1236, std::nullopt},
        {1, std::nullopt},  // string 1 is the default web address, no country
        {0, std::nullopt},
        {65536 + 999, std::nullopt},
        {0xFFFFFFFFu, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(vexmor::CountryName(c.countryId), c.name) << c.countryId;
    EXPECT_NE(CText(1), "") << "the C call still answers string 1";

    // Every low-16-bit identifier: a name exactly for the table's, the C call's.
    std::set<uint32_t> table;
    for (const vexmor::test::ExpectedCountry& country : vexmor::test::kExpectedCountries) table.insert(country.id);
    for (uint32_t id = 0; id <= 0xFFFFu; ++id) {
        const std::optional<std::string> name = vexmor::CountryName(id);
        ASSERT_EQ(name.has_value(), table.count(id) == 1) << id;
        if (name) {
            ASSERT_EQ(*name, CText(id)) << id;
        }
    }
}

TEST(CppHeader, TextsAsStrings) {
    // Longer than the first buffer: the second call gets it whole.
    const std::string longSite = "https://www.example.com/" + std::string(200, 'p') + "/";
    const vexmor::test::TempProfile profile("[WebSites]\n" + longSite +
                                            "=1080\n[SalesInformation]\nTaxRates=Tax text\n");
    EXPECT_EQ(vexmor::WebSite(1080, profile.Path()), longSite);
    EXPECT_EQ(vexmor::TaxInformation(profile.Path()), "Tax text");
    EXPECT_EQ(vexmor::WebSite(1000, ""), CText(1)) << "the default web address";
}

TEST(CppHeader, RecordOrNothing) {
    const std::optional<InternationalData> record = vexmor::InternationalDataFor(1080, "");
    ASSERT_TRUE(record.has_value());
    InternationalData direct;
    std::memset(&direct, 0, sizeof direct);
    ASSERT_EQ(GetInternationalData(1080, "", &direct), 1);
    EXPECT_EQ(std::memcmp(&*record, &direct, sizeof direct), 0);
    EXPECT_FALSE(vexmor::InternationalDataFor(999, "").has_value());
}

// One answer per identifier, in the order given: the record where the single
// call gives one, nothing elsewhere; no identifier of the table is no call.
TEST(CppHeader, RecordsOfManyCountries) {
    const std::vector<uint32_t> ids = {1080, 999, 66758, 1080, 0};
    const std::vector<std::optional<InternationalData>> records = vexmor::InternationalDataList("", ids);
    ASSERT_EQ(records.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::optional<InternationalData> single = vexmor::InternationalDataFor(ids[i], "");
        ASSERT_EQ(records[i].has_value(), single.has_value()) << ids[i];
        if (single) {
            EXPECT_EQ(std::memcmp(&*records[i], &*single, sizeof *single), 0) << ids[i];
        }
    }
    EXPECT_TRUE(vexmor::InternationalDataList("", {}).empty());
    EXPECT_FALSE(vexmor::InternationalDataList("", {999, 1236}).front().has_value());
}

// A missing profile still answers, and says the built-in office did; a
// profile that exists but gives no text throws the library's code.
TEST(CppHeader, ProfileThatGivesNoTextThrowsItsCode) {
    const vexmor::test::TempFolder folder;
    const std::string readable = folder.Write("readable.ini", "[SalesInformation]\nTaxRates=Tax text\n");
    const std::string named = folder.Path("folder.ini");
    std::filesystem::create_directory(named);
    const vexmor::test::UnreadableProfile unreadable(folder.Path("unreadable.ini"));
    const vexmor::test::ReasonCodes& codes = vexmor::test::ExpectedCodes();

    vexmor::Source source = vexmor::Source::Profile;
    ASSERT_TRUE(vexmor::InternationalDataFor(1080, folder.Path("missing.ini"), &source).has_value());
    EXPECT_EQ(source, vexmor::Source::BuiltIn);
    ASSERT_TRUE(vexmor::InternationalDataFor(1080, readable, &source).has_value());
    EXPECT_EQ(source, vexmor::Source::Profile);
    source = vexmor::Source::Profile;
    EXPECT_EQ(vexmor::InternationalDataList(folder.Path("missing.ini"), {1080, 999}, &source).size(), 2u);
    EXPECT_EQ(source, vexmor::Source::BuiltIn);
    EXPECT_EQ(vexmor::TaxInformation(folder.Path("missing.ini")), "");

    const struct {
        const char* what;
        std::string path;
        uint32_t code;
    } cases[] = {
        {"a folder", named, codes.folder},
        {"a file that may not be read", unreadable.Path(), codes.unreadable},
    };
    const std::function<void(const std::string&)> calls[] = {
        [](const std::string& path) { vexmor::WebSite(1080, path); },
        [](const std::string& path) { vexmor::TaxInformation(path); },
        [](const std::string& path) { vexmor::InternationalDataFor(1080, path); },
        [](const std::string& path) { vexmor::InternationalDataList(path, {1080}); },
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < std::size(calls); ++i) {
            SCOPED_TRACE(std::string(c.what) + ", call " + std::to_string(i));
            try {
                calls[i](c.path);
                ADD_FAILURE() << "no exception";
            } catch (const std::system_error& error) {
                EXPECT_EQ(error.code().value(), static_cast<int>(c.code));
                EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
            }
        }
    }
}

#ifndef _WIN32
TEST(CppHeader, ComboBoxOfCallables) {
    vexmor::ComboBox box;
    std::vector<std::string> items;
    std::vector<uint32_t> data;
    int32_t selected = -1;
    int repaints = 0;
    box.AddString = [&](const char* text) {
        items.emplace_back(text);
        data.push_back(0);
        return static_cast<int32_t>(items.size() - 1);
    };
    box.SetItemData = [&](int32_t index, uint32_t value) {
        data[static_cast<std::size_t>(index)] = value;
        return 0;
    };
    box.SetCurSel = [&](int32_t index) { return selected = index; };
    box.Invalidate = [&] { ++repaints; };
    ASSERT_EQ(box.Fill(1080), 1);
    ASSERT_EQ(items.size(), 236u);
    ASSERT_GE(selected, 0);
    EXPECT_EQ(items[static_cast<std::size_t>(selected)], "Germany");
    EXPECT_EQ(data[static_cast<std::size_t>(selected)], 1080u);
    EXPECT_EQ(repaints, 1);
    // Nothing set: nothing happens, and the fill still runs to its end.
    vexmor::ComboBox empty;
    EXPECT_EQ(empty.Fill(0), 1);
}

// A box whose every call is logged, and whose callable `thrower` throws at
// its `at`-th call.
struct ThrowingBox {
    vexmor::ComboBox box;
    std::vector<std::string> log;
    std::vector<std::string> items;
    std::string thrower;
    int at = 0;
    int calls = 0;
    std::size_t thrownAt = 0;  // the throwing call's place in the log

    ThrowingBox() {
        box.SetRedraw = [this](bool on) { Call(on ? "SetRedraw(1)" : "SetRedraw(0)", "SetRedraw"); };
        box.AddString = [this](const char* text) {
            Call("AddString", "AddString");
            items.emplace_back(text);
            return static_cast<int32_t>(items.size() - 1);
        };
        box.SetItemData = [this](int32_t, uint32_t) {
            Call("SetItemData", "SetItemData");
            return 0;
        };
        box.SetCurSel = [this](int32_t index) {
            Call("SetCurSel", "SetCurSel");
            return index;
        };
        box.Invalidate = [this] { Call("Invalidate", "Invalidate"); };
    }

    void Call(const std::string& entry, const std::string& callable) {
        log.push_back(entry);
        if (callable == thrower && ++calls == at) {
            thrownAt = log.size() - 1;
            throw std::runtime_error(callable + " " + std::to_string(at));
        }
    }
};

TEST(CppHeader, ComboBoxCallableExceptionReachesFill) {
    struct Case {
        const char* thrower;
        int at;
        std::size_t itemsKept;
        std::vector<std::string> callsAfter;  // what the box saw after the throw
    };
    const std::vector<std::string> drawingOn = {"SetRedraw(1)"};
    const Case cases[] = {
        {"SetRedraw", 1, 0, drawingOn},  // drawing off, before any add
        {"AddString", 1, 0, drawingOn},   {"AddString", 100, 99, drawingOn}, {"SetItemData", 50, 50, drawingOn},
        {"SetCurSel", 1, 236, drawingOn}, {"SetRedraw", 2, 236, {}},  // drawing on again: no repaint follows
        {"Invalidate", 1, 236, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.thrower) + " throwing at call " + std::to_string(c.at));
        ThrowingBox box;
        box.thrower = c.thrower;
        box.at = c.at;
        std::string message;
        try {
            box.box.Fill(1080);
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        EXPECT_EQ(message, std::string(c.thrower) + " " + std::to_string(c.at));
        EXPECT_EQ(box.items.size(), c.itemsKept);
        // After the throw the callables see drawing turned on again, if that is still to come.
        ASSERT_LT(box.thrownAt, box.log.size());
        EXPECT_EQ(
            std::vector<std::string>(box.log.begin() + static_cast<std::ptrdiff_t>(box.thrownAt) + 1, box.log.end()),
            c.callsAfter);

        // The failure is not kept: the same box fills whole the next time.
        box.thrower.clear();
        box.log.clear();
        EXPECT_EQ(box.box.Fill(1080), 1);
        EXPECT_EQ(box.items.size(), c.itemsKept + 236);
        EXPECT_EQ(box.log.back(), "Invalidate");
    }
}

TEST(CppHeader, ComboBoxRethrowsWhatWasThrown) {
    vexmor::ComboBox box;
    int adds = 0;
    box.AddString = [&](const char*) -> int32_t {
        ++adds;
        throw 7;
    };
    EXPECT_THROW(box.Fill(0), int);
    EXPECT_EQ(adds, 1) << "a stopped box refuses later adds without a call";
    // Through the record alone the library sees refusals and nothing escapes.
    adds = 0;
    EXPECT_EQ(FillCountryComboBox(box.Record(), 0), 1);
    EXPECT_EQ(adds, 1);
    box.AddString = [](const char*) { return 0; };
    EXPECT_EQ(box.Fill(0), 1) << "the dropped exception is not rethrown later";
}
#endif

}  // namespace
