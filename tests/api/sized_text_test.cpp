// The sized text calls through the built library: the answer is always the
// length + 1, and a buffer of any size gets at most that many bytes, the text
// cut and NUL-terminated, nothing past it.
#include <cstring>
#include <functional>
#include <string>
#include <tuple>

#include "profile/profile_service_cases.h"
#include "support/exports.h"
#include "support/temp_files.h"

namespace vexmor::test {
namespace {

class SizedText : public ExportsTest {
protected:
    using SizedCall = std::function<int32_t(char* buffer, uint32_t size)>;

    // Calls with buffers of every size from 0 to the text's length + 3.
    static void ExpectSnprintfAnswers(const SizedCall& call, const std::string& text) {
        const auto answer = static_cast<int32_t>(text.size() + 1);
        EXPECT_EQ(call(nullptr, 0), answer);
        EXPECT_EQ(call(nullptr, 100), answer) << "a null buffer has no room, whatever its size";
        for (uint32_t size = 0; size <= text.size() + 3; ++size) {
            SCOPED_TRACE(size);
            std::string buffer(text.size() + 8, '\x7F');
            ASSERT_EQ(call(buffer.data(), size), answer);
            const std::size_t kept = size == 0 ? 0 : std::min<std::size_t>(text.size(), size - 1);
            if (size > 0) {
                EXPECT_EQ(buffer.substr(0, kept), text.substr(0, kept));
                EXPECT_EQ(buffer[kept], '\0');
            }
            const std::size_t written = size == 0 ? 0 : kept + 1;
            EXPECT_EQ(buffer.substr(written), std::string(buffer.size() - written, '\x7F')) << "wrote past the text";
        }
    }
};

TEST_F(SizedText, CountryNames) {
    for (uint32_t id : {1222u, 1222u + 65536u, 1080u, 999u, 1u}) {
        SCOPED_TRACE(id);
        ExpectSnprintfAnswers([&](char* b, uint32_t n) { return getCountryNameEx_(id, b, n); }, CountryName(id));
    }
    EXPECT_EQ(CountryName(1222), "United States of America");
}

TEST_F(SizedText, WebSiteAndTaxAnswerAsTheTwoCallProtocol) {
    const std::string longSite = "https://www.example.com/" + std::string(300, 'p') + "/";
    const TempProfile profile("[WebSites]\n" + longSite +
                              "=1080\nhttps://us.example/=1222\n"
                              "[SalesInformation]\nTaxRates=Prices include the tax of the country of delivery.\n");
    const char* path = profile.Path().c_str();
    for (uint32_t id : {1080u, 1222u, 1000u}) {
        SCOPED_TRACE(id);
        ExpectSnprintfAnswers([&](char* b, uint32_t n) { return getWebSiteEx_(id, path, b, n); }, WebSite(id, path));
    }
    EXPECT_EQ(WebSite(1080, path), longSite) << "the whole address, longer than the record keeps";
    ExpectSnprintfAnswers([&](char* b, uint32_t n) { return getTaxInformationEx_(path, b, n); }, TaxInformation(path));
    ExpectSnprintfAnswers([&](char* b, uint32_t n) { return getTaxInformationEx_("", b, n); }, "");
}

// The tax text of a UTF-16 profile, each value of the table in both byte
// orders: UTF-8 from the portable build, the ANSI code page from Windows.
class Utf16TaxText : public ExportsTest, public ::testing::WithParamInterface<std::tuple<Utf16ValueCase, bool>> {};

TEST_P(Utf16TaxText, ComesOutAsTheProfileServiceHandsItOut) {
    const auto& [c, bigEndian] = GetParam();
    const TempProfile profile(Utf16Profile(c, bigEndian, u"SalesInformation", u"TaxRates"));
    std::string buffer(300, '\x7F');
    const int32_t answer = getTaxInformationEx_(profile.Path().c_str(), buffer.data(), 260);
    const std::size_t length = std::strlen(buffer.c_str());
    ASSERT_LT(length, 260u);
    EXPECT_EQ(answer, static_cast<int32_t>(length + 1));
    EXPECT_EQ(buffer.substr(length + 1), std::string(buffer.size() - length - 1, '\x7F')) << "wrote past the text";
#ifdef _WIN32
    if (!c.sameInAnsi) return;
#endif
    EXPECT_EQ(buffer.substr(0, length), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Table, Utf16TaxText,
                         ::testing::Combine(::testing::ValuesIn(kUtf16ValueCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Utf16ValueCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_be" : "_le");
                         });

}  // namespace
}  // namespace vexmor::test
