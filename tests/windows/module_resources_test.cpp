// The module's resources as Windows itself reads them from VEXMOR.DLL.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "country/expected_countries.h"
#include "vexmor_build_config.h"

namespace vexmor::test {
namespace {

const char kModule[] = "VEXMOR.DLL";

class ModuleResources : public ::testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryExA(kModule, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override {
        if (module_ != nullptr) FreeLibrary(module_);
    }

    // The string as an 8-bit text, or nothing when there is none.
    bool ReadStringResource(UINT id, std::string& text) {
        char buffer[512];
        const int length = LoadStringA(module_, id, buffer, sizeof buffer);
        if (length <= 0) return false;
        text.assign(buffer, static_cast<std::size_t>(length));
        return true;
    }

    HMODULE module_ = nullptr;
};

TEST_F(ModuleResources, StringTableHoldsTheWebAddressAndTheCountryNames) {
    int found = 0;
    std::string text;
    for (UINT id = 0; id < 2048; ++id) {
        if (ReadStringResource(id, text)) ++found;
    }
    EXPECT_EQ(found, 237);
    ASSERT_TRUE(ReadStringResource(1, text));
    EXPECT_EQ(text, VEXMOR_DEFAULT_WEBSITE);
    for (const auto& country : kExpectedCountries) {
        ASSERT_TRUE(ReadStringResource(country.id, text)) << country.id;
        EXPECT_EQ(text, country.name) << country.id;
    }
}

TEST_F(ModuleResources, StringsAreUsEnglish) {
    // Strings live in blocks of 16: the block of identifier 1222 is 1222 / 16 + 1.
    EXPECT_NE(FindResourceExA(module_, MAKEINTRESOURCEA(6), MAKEINTRESOURCEA(1222 / 16 + 1),
                              MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)),
              nullptr);
    EXPECT_NE(FindResourceExA(module_, MAKEINTRESOURCEA(6), MAKEINTRESOURCEA(1),
                              MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)),
              nullptr);
}

class VersionRecord : public ::testing::Test {
protected:
    void SetUp() override {
        char path[MAX_PATH];
        HMODULE module = GetModuleHandleA(nullptr);
        GetModuleFileNameA(module, path, MAX_PATH);
        std::string file(path);
        file = file.substr(0, file.find_last_of("\\/") + 1) + kModule;
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
        ASSERT_GT(size, 0u);
        data_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(file.c_str(), 0, size, data_.data()));
    }

    std::string Value(const char* name) {
        char* value = nullptr;
        UINT length = 0;
        const std::string query = std::string("\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueA(data_.data(), query.c_str(), reinterpret_cast<void**>(&value), &length)) {
            return "<missing>";
        }
        return std::string(value);
    }

    std::vector<char> data_;
};

TEST_F(VersionRecord, FixedPart) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(data_.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
}

TEST_F(VersionRecord, StringBlock) {
    EXPECT_EQ(Value("FileDescription"), "VEXMOR DLL");
    EXPECT_EQ(Value("FileVersion"), "1, 0, 0, 1");
    EXPECT_EQ(Value("InternalName"), "VEXMOR");
    EXPECT_EQ(Value("OriginalFilename"), "VEXMOR.DLL");
    EXPECT_EQ(Value("ProductName"), "VEXMOR Dynamic Link Library");
    EXPECT_EQ(Value("ProductVersion"), "1, 0, 0, 1");
    EXPECT_EQ(Value("CompanyName"), "");
    EXPECT_EQ(Value("LegalTrademarks"), "");
}

TEST_F(VersionRecord, Translation) {
    WORD* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValueA(data_.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 0x04B0);
}

}  // namespace
}  // namespace vexmor::test
