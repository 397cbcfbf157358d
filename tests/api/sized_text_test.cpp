// The sized text calls through the built library: the answer is always the
// length + 1, and a buffer of any size gets at most that many bytes, the text
// cut and NUL-terminated, nothing past it.
#include <cstring>
#include <functional>
#include <string>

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

}  // namespace
}  // namespace vexmor::test
