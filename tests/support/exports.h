// The exports' signatures as a host declares them, and a fixture that loads
// the built library and resolves them the way a host does.
#ifndef VEXMOR_TESTS_SUPPORT_EXPORTS_H
#define VEXMOR_TESTS_SUPPORT_EXPORTS_H

#include <gtest/gtest.h>

#include "support/library_loader.h"
#include "vexmor.h"

namespace vexmor::test {

using GetInternationalDataFunction = int32_t(VEXMOR_CALL*)(uint32_t countryId, const char* profilePath, void* record);
using FillCountryComboBoxFunction = int32_t(VEXMOR_CALL*)(VexmorComboBoxHandle comboBox, uint32_t countryId);
using GetCountryNameFunction = int32_t(VEXMOR_CALL*)(uint32_t countryId, char* buffer);
using GetWebSiteFunction = int32_t(VEXMOR_CALL*)(uint32_t countryId, const char* profilePath, char* buffer);
using GetTaxInformationFunction = int32_t(VEXMOR_CALL*)(const char* profilePath, char* buffer);
using GetCountryNameExFunction = int32_t(VEXMOR_CALL*)(uint32_t countryId, char* buffer, uint32_t size);
using GetWebSiteExFunction = int32_t(VEXMOR_CALL*)(uint32_t countryId, const char* profilePath, char* buffer,
                                                   uint32_t size);
using GetTaxInformationExFunction = int32_t(VEXMOR_CALL*)(const char* profilePath, char* buffer, uint32_t size);

inline constexpr int GET_INTERNATIONAL_DATA_ORDINAL = 1;
inline constexpr int FILL_COUNTRY_COMBO_BOX_ORDINAL = 2;
inline constexpr int GET_COUNTRY_NAME_ORDINAL = 3;
inline constexpr int GET_WEB_SITE_ORDINAL = 4;
inline constexpr int GET_TAX_INFORMATION_ORDINAL = 5;
inline constexpr int GET_COUNTRY_NAME_EX_ORDINAL = 6;
inline constexpr int GET_WEB_SITE_EX_ORDINAL = 7;
inline constexpr int GET_TAX_INFORMATION_EX_ORDINAL = 8;

class ExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library_.IsLoaded()) << library_.Error();
        getInternationalData_ =
            library_.Get<GetInternationalDataFunction>("GetInternationalData", GET_INTERNATIONAL_DATA_ORDINAL);
        getCountryName_ = library_.Get<GetCountryNameFunction>("GetCountryName", GET_COUNTRY_NAME_ORDINAL);
        getWebSite_ = library_.Get<GetWebSiteFunction>("GetWebSite", GET_WEB_SITE_ORDINAL);
        getTaxInformation_ = library_.Get<GetTaxInformationFunction>("GetTaxInformation", GET_TAX_INFORMATION_ORDINAL);
        ASSERT_NE(getInternationalData_, nullptr);
        ASSERT_NE(getCountryName_, nullptr);
        ASSERT_NE(getWebSite_, nullptr);
        ASSERT_NE(getTaxInformation_, nullptr);
        fillCountryComboBox_ =
            library_.Get<FillCountryComboBoxFunction>("FillCountryComboBox", FILL_COUNTRY_COMBO_BOX_ORDINAL);
        ASSERT_NE(fillCountryComboBox_, nullptr);
        getCountryNameEx_ = library_.Get<GetCountryNameExFunction>("GetCountryNameEx", GET_COUNTRY_NAME_EX_ORDINAL);
        getWebSiteEx_ = library_.Get<GetWebSiteExFunction>("GetWebSiteEx", GET_WEB_SITE_EX_ORDINAL);
        getTaxInformationEx_ =
            library_.Get<GetTaxInformationExFunction>("GetTaxInformationEx", GET_TAX_INFORMATION_EX_ORDINAL);
        ASSERT_NE(getCountryNameEx_, nullptr);
        ASSERT_NE(getWebSiteEx_, nullptr);
        ASSERT_NE(getTaxInformationEx_, nullptr);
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
    std::string WebSite(uint32_t countryId, const char* path) {
        return FetchText([&](char* buffer) { return getWebSite_(countryId, path, buffer); });
    }
    std::string TaxInformation(const char* path) {
        return FetchText([&](char* buffer) { return getTaxInformation_(path, buffer); });
    }

    LoadedLibrary library_;
    GetInternationalDataFunction getInternationalData_ = nullptr;
    GetCountryNameFunction getCountryName_ = nullptr;
    GetWebSiteFunction getWebSite_ = nullptr;
    GetTaxInformationFunction getTaxInformation_ = nullptr;
    FillCountryComboBoxFunction fillCountryComboBox_ = nullptr;
    GetCountryNameExFunction getCountryNameEx_ = nullptr;
    GetWebSiteExFunction getWebSiteEx_ = nullptr;
    GetTaxInformationExFunction getTaxInformationEx_ = nullptr;
};

}  // namespace vexmor::test

#endif
