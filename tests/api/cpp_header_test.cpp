// A C++ host that includes only vexmor.hpp: its answers are the C calls'.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/temp_files.h"
#include "vexmor.hpp"

namespace {

TEST(CppHeader, TextsAsStrings) {
    EXPECT_EQ(vexmor::CountryName(1222), "United States of America");
    EXPECT_EQ(vexmor::CountryName(1222 + 65536), "United States of America");
    EXPECT_EQ(vexmor::CountryName(999), "");
    // Longer than the first buffer: the second call gets it whole.
    const std::string longSite = "https://www.example.com/" + std::string(200, 'p') + "/";
    const vexmor::test::TempProfile profile("[WebSites]\n" + longSite +
                                            "=1080\n[SalesInformation]\nTaxRates=Tax text\n");
    EXPECT_EQ(vexmor::WebSite(1080, profile.Path()), longSite);
    EXPECT_EQ(vexmor::TaxInformation(profile.Path()), "Tax text");
    EXPECT_EQ(vexmor::WebSite(1000, ""), vexmor::CountryName(1)) << "the default web address";
}

TEST(CppHeader, RecordOrNothing) {
    const std::optional<InternationalData> record = vexmor::InternationalData(1080, "");
    ASSERT_TRUE(record.has_value());
    InternationalData direct;
    std::memset(&direct, 0, sizeof direct);
    ASSERT_EQ(GetInternationalData(1080, "", &direct), 1);
    EXPECT_EQ(std::memcmp(&*record, &direct, sizeof direct), 0);
    EXPECT_FALSE(vexmor::InternationalData(999, "").has_value());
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
#endif

}  // namespace
