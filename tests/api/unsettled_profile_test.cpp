// A profile saved under every read until the reader gives up is a failure of
// the call, not a missing file: the built-in office's record looks like a
// good answer, and a host must be able to tell. Each export on such a file
// answers as after a caught failure; on a file that is really missing, as the
// built-in office and the default web address.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/fake_file_calls.h"
#include "support/temp_files.h"
#include "vexmor.h"

namespace vexmor::test {
namespace {

constexpr unsigned char kUntouched = 0xAB;
const std::string kProfile =
    "[Offices]\nBerlin=\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\nRegistrationLocalCountries=1080\n"
    "RegistrationLocalPhoneNumber=030 5550 181\n[WebSites]\nhttps://www.example.de/=0\n"
    "[SalesInformation]\nTaxRates=Prices include VAT.\n";

enum class Profile { Settled, KeptChanging, Missing };

struct Answers {
    int32_t record;  // GetInternationalData
    int32_t list;    // GetInternationalDataList for 1080 and 1222
    bool listUntouched;
    int32_t webSiteSize;   // GetWebSiteEx with a buffer of 64
    std::string webSite;   // what that buffer holds
    int32_t webSiteQuery;  // GetWebSite with no buffer
    int32_t webSiteCopy;   // GetWebSite into a buffer: always 0
    int32_t taxSize;       // GetTaxInformationEx with a buffer of 64
    std::string tax;
    int32_t taxQuery;  // GetTaxInformation with no buffer
    bool recordUntouched;
    bool copyBuffersEmpty;  // the copy calls' buffers hold the empty text
};

Answers Ask(Profile profile) {
    const TempFolder folder;
    const std::string path = profile == Profile::Missing ? folder.Path("absent.ini") : folder.Write("p.ini", kProfile);
    FakeFileSetup setup;
    if (profile == Profile::KeptChanging) setup.faults = {Fault{Call::Fstat, 1, kEvery, Effect::NewStamp}};
    const FakeFileCalls fake(setup, path);

    Answers answers{};
    InternationalData record;
    std::memset(&record, kUntouched, sizeof record);
    answers.record = GetInternationalData(1080, path.c_str(), &record);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    answers.recordUntouched = true;
    for (std::size_t i = 0; i < sizeof record; ++i) answers.recordUntouched &= bytes[i] == kUntouched;

    const uint32_t ids[] = {1080, 1222};
    InternationalData records[2];
    std::memset(records, kUntouched, sizeof records);
    answers.list = GetInternationalDataList(path.c_str(), ids, 2, records);
    const auto* listBytes = reinterpret_cast<const unsigned char*>(records);
    answers.listUntouched = true;
    for (std::size_t i = 0; i < sizeof records; ++i) answers.listUntouched &= listBytes[i] == kUntouched;

    char buffer[64];
    answers.webSiteSize = GetWebSiteEx(1080, path.c_str(), buffer, sizeof buffer);
    answers.webSite = buffer;
    answers.taxSize = GetTaxInformationEx(path.c_str(), buffer, sizeof buffer);
    answers.tax = buffer;
    answers.webSiteQuery = GetWebSite(1080, path.c_str(), nullptr);
    answers.taxQuery = GetTaxInformation(path.c_str(), nullptr);
    char copyBuffer[256];
    std::memset(copyBuffer, 'x', sizeof copyBuffer);
    answers.webSiteCopy = GetWebSite(1080, path.c_str(), copyBuffer);
    const bool webSiteEmpty = copyBuffer[0] == '\0';
    std::memset(copyBuffer, 'x', sizeof copyBuffer);
    const int32_t taxCopy = GetTaxInformation(path.c_str(), copyBuffer);
    EXPECT_EQ(taxCopy, 0) << "a copy call answers 0 in every case";
    answers.copyBuffersEmpty = webSiteEmpty && copyBuffer[0] == '\0';
    return answers;
}

TEST(UnsettledProfile, FailsEveryCallInsteadOfAnsweringAsMissing) {
    const Answers changing = Ask(Profile::KeptChanging);
    EXPECT_EQ(changing.record, 0);
    EXPECT_TRUE(changing.recordUntouched) << "a failed call wrote the record";
    EXPECT_EQ(changing.list, 0);
    EXPECT_TRUE(changing.listUntouched) << "a failed list call wrote a record";
    EXPECT_EQ(changing.webSiteSize, 0);
    EXPECT_EQ(changing.webSite, "");
    EXPECT_EQ(changing.webSiteQuery, 0);
    EXPECT_EQ(changing.webSiteCopy, 0);
    EXPECT_EQ(changing.taxSize, 0);
    EXPECT_EQ(changing.tax, "");
    EXPECT_EQ(changing.taxQuery, 0);
    EXPECT_TRUE(changing.copyBuffersEmpty) << "a failed copy call left the buffer's old bytes as the text";
}

TEST(UnsettledProfile, AMissingFileStillGetsTheBuiltInOffice) {
    const Answers missing = Ask(Profile::Missing);
    EXPECT_EQ(missing.record, 1);
    EXPECT_EQ(missing.list, 2);
    EXPECT_FALSE(missing.recordUntouched);
    EXPECT_GT(missing.webSiteSize, 1) << "the default web address";
    EXPECT_EQ(missing.webSiteQuery, missing.webSiteSize);
    EXPECT_EQ(missing.taxSize, 1) << "no tax text";
    EXPECT_EQ(missing.taxQuery, 1);
    EXPECT_FALSE(missing.copyBuffersEmpty) << "the default web address was copied";
}

TEST(UnsettledProfile, ASettledFileIsAnsweredFromItsText) {
    const Answers settled = Ask(Profile::Settled);
    EXPECT_EQ(settled.record, 1);
    EXPECT_EQ(settled.webSite, "https://www.example.de/");
    EXPECT_EQ(settled.tax, "Prices include VAT.");
    EXPECT_EQ(settled.taxQuery, static_cast<int32_t>(settled.tax.size() + 1));
}

// The sized calls of the texts from the profile on a file that kept changing,
// with the smallest buffers: size 0 gets nothing, sizes 1 and 2 the empty text.
TEST(UnsettledProfile, SmallSizedBuffersGetTheEmptyText) {
    const TempFolder folder;
    const std::string path = folder.Write("p.ini", kProfile);
    FakeFileSetup setup;
    setup.faults = {Fault{Call::Fstat, 1, kEvery, Effect::NewStamp}};
    const FakeFileCalls fake(setup, path);
    struct Case {
        const char* name;
        int32_t (*call)(const char* path, char* buffer, uint32_t size);
    };
    const Case cases[] = {
        {"GetWebSiteEx", [](const char* p, char* b, uint32_t n) { return GetWebSiteEx(1080, p, b, n); }},
        {"GetTaxInformationEx", [](const char* p, char* b, uint32_t n) { return GetTaxInformationEx(p, b, n); }},
    };
    for (const Case& c : cases) {
        for (const uint32_t size : {0u, 1u, 2u}) {
            SCOPED_TRACE(std::string(c.name) + ", size " + std::to_string(size));
            unsigned char buffer[8];
            std::memset(buffer, kUntouched, sizeof buffer);
            EXPECT_EQ(c.call(path.c_str(), reinterpret_cast<char*>(buffer), size), 0);
            const std::size_t written = size == 0 ? 0 : 1;
            if (size > 0) {
                EXPECT_EQ(buffer[0], '\0') << "the buffer's old bytes were left as the text";
            }
            for (std::size_t i = written; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], kUntouched) << "byte " << i;
        }
    }
}

}  // namespace
}  // namespace vexmor::test
