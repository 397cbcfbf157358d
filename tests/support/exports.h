// The exports' signatures as a host declares them, and a fixture that loads
// the built library and resolves them the way a host does.
#ifndef VEXMOR_TESTS_SUPPORT_EXPORTS_H
#define VEXMOR_TESTS_SUPPORT_EXPORTS_H

#include <gtest/gtest.h>

#include "support/library_loader.h"
#include "vexmor.h"

namespace vexmor::test {

using FillCountryComboBoxFunction = int32_t(VEXMOR_CALL*)(VexmorComboBoxHandle comboBox,
                                                          uint32_t countryId);
using GetCountryNameFunction = int32_t(VEXMOR_CALL*)(uint32_t countryId, char* buffer);

inline constexpr int FILL_COUNTRY_COMBO_BOX_ORDINAL = 2;
inline constexpr int GET_COUNTRY_NAME_ORDINAL = 3;

class ExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library_.IsLoaded()) << library_.Error();
        getCountryName_ = library_.Get<GetCountryNameFunction>("GetCountryName", GET_COUNTRY_NAME_ORDINAL);
        ASSERT_NE(getCountryName_, nullptr);
        fillCountryComboBox_ = library_.Get<FillCountryComboBoxFunction>(
            "FillCountryComboBox", FILL_COUNTRY_COMBO_BOX_ORDINAL);
        ASSERT_NE(fillCountryComboBox_, nullptr);
    }

    // The text of a TextResult export, fetched by its query and copy calls;
    // checks the protocol on the way: the copy writes exactly query bytes.
    template <typename Call>
    std::string FetchText(Call call) {
        const int32_t size = call(nullptr);
        EXPECT_GE(size, 1);
        if (size < 1) return {};
        std::string buffer(static_cast<std::size_t>(size) + 8, '\x7F');
        EXPECT_EQ(call(buffer.data()), 0);
        EXPECT_EQ(buffer[static_cast<std::size_t>(size) - 1], '\0');
        EXPECT_EQ(buffer.substr(static_cast<std::size_t>(size)), std::string(8, '\x7F')) << "wrote past length + 1";
        return buffer.substr(0, static_cast<std::size_t>(size) - 1);
    }

    std::string CountryName(uint32_t countryId) {
        return FetchText([&](char* buffer) { return getCountryName_(countryId, buffer); });
    }

    LoadedLibrary library_;
    GetCountryNameFunction getCountryName_ = nullptr;
    FillCountryComboBoxFunction fillCountryComboBox_ = nullptr;
};

}  // namespace vexmor::test

#endif
