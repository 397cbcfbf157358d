// Every export tells why it answered as it did through the thread's last
// error, its result unchanged: a profile that is missing, may not be read or
// is a folder gets the built-in office all the same, and only the code tells
// them apart. Each call is made with a stale code set before it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/exports.h"
#include "support/last_error.h"
#include "support/temp_files.h"

namespace vexmor::test {
namespace {

const char kProfile[] =
    "[Offices]\nBerlin=\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\nRegistrationLocalCountries=1080\n"
    "RegistrationLocalPhoneNumber=030 5550 181\n[WebSites]\nhttps://www.example.de/=0\n"
    "[SalesInformation]\nTaxRates=Prices include VAT.\n";

struct Answer {
    std::string call;
    int32_t result;
    uint32_t code;
};

class LastError : public ExportsTest {
protected:
    // Calls `call` with a stale last error and reads the code before anything
    // else can change it.
    static Answer Ask(const std::string& name, const std::function<int32_t()>& call) {
        SpoilLastError();
        const int32_t result = call();
        const uint32_t code = ReadLastError();
        return {name, result, code};
    }

    // Each export that reads a profile, once on `path`.
    std::vector<Answer> AskEveryProfileCall(const char* path) {
        InternationalData record;
        InternationalData records[2];
        const uint32_t ids[] = {1080, 1222};
        char buffer[300];
        return {
            Ask("GetInternationalData", [&] { return getInternationalData_(1080, path, &record); }),
            Ask("GetInternationalDataList", [&] { return getInternationalDataList_(path, ids, 2, records); }),
            Ask("GetWebSite query", [&] { return getWebSite_(1080, path, nullptr); }),
            Ask("GetWebSite copy", [&] { return getWebSite_(1080, path, buffer); }),
            Ask("GetWebSiteEx", [&] { return getWebSiteEx_(1080, path, buffer, sizeof buffer); }),
            Ask("GetTaxInformation query", [&] { return getTaxInformation_(path, nullptr); }),
            Ask("GetTaxInformation copy", [&] { return getTaxInformation_(path, buffer); }),
            Ask("GetTaxInformationEx", [&] { return getTaxInformationEx_(path, buffer, sizeof buffer); }),
        };
    }
};

TEST_F(LastError, EachProfileCallTellsWhyItAnswered) {
    const TempFolder folder;
    const std::string readable = folder.Write("readable.ini", kProfile);
    const std::string missing = folder.Path("missing.ini");
    const std::string named = folder.Path("folder.ini");
    std::filesystem::create_directory(named);
    const UnreadableProfile unreadable(folder.Path("unreadable.ini"));
    const ReasonCodes& codes = ExpectedCodes();

    // What the calls answered before they told why: the built-in office for
    // every file that gives no text.
    const std::vector<Answer> builtIn = AskEveryProfileCall(missing.c_str());
    const struct {
        const char* what;
        std::string path;
        uint32_t code;
        bool answersAsMissing;
    } cases[] = {
        {"a readable profile", readable, codes.fromProfile, false},
        {"no file", missing, codes.noProfile, true},
        {"the empty path", "", codes.noProfile, true},
        {"a folder", named, codes.folder, true},
        {"a file that may not be read", unreadable.Path(), codes.unreadable, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Answer> answers = AskEveryProfileCall(c.path.c_str());
        ASSERT_EQ(answers.size(), builtIn.size());
        for (std::size_t i = 0; i < answers.size(); ++i) {
            SCOPED_TRACE(answers[i].call);
            EXPECT_EQ(answers[i].code, c.code);
            if (c.answersAsMissing) {
                EXPECT_EQ(answers[i].result, builtIn[i].result) << "the answer changed";
            }
        }
    }
    // The readable profile's own texts, not the built-in ones.
    char buffer[64];
    EXPECT_EQ(getTaxInformationEx_(readable.c_str(), buffer, sizeof buffer), 20);
    EXPECT_STREQ(buffer, "Prices include VAT.");
}

TEST_F(LastError, BadArgumentsAreInvalidParameters) {
    const TempProfile profile(kProfile);
    const char* path = profile.Path().c_str();
    InternationalData record;
    InternationalData records[2];
    const uint32_t ids[] = {1080, 1222};
    const uint32_t unknownIds[] = {999, 1236};
    char buffer[300];
    const int32_t defaultSite = getWebSiteEx_(1080, "", buffer, sizeof buffer);
    ASSERT_GT(defaultSite, 1);
    const struct {
        Answer answer;
        int32_t result;
    } cases[] = {
        {Ask("GetInternationalData unknown country", [&] { return getInternationalData_(999, path, &record); }), 0},
        {Ask("GetInternationalData null path", [&] { return getInternationalData_(1080, nullptr, &record); }), 0},
        {Ask("GetInternationalData null record", [&] { return getInternationalData_(1080, path, nullptr); }), 0},
        {Ask("GetInternationalDataList null path", [&] { return getInternationalDataList_(nullptr, ids, 2, records); }),
         0},
        {Ask("GetInternationalDataList null ids", [&] { return getInternationalDataList_(path, nullptr, 2, records); }),
         0},
        {Ask("GetInternationalDataList null records", [&] { return getInternationalDataList_(path, ids, 2, nullptr); }),
         0},
        {Ask("GetInternationalDataList no country of the table",
             [&] { return getInternationalDataList_(path, unknownIds, 2, records); }),
         0},
        // A null path is read as the empty one, and still told apart from it.
        {Ask("GetWebSiteEx null path", [&] { return getWebSiteEx_(1080, nullptr, buffer, sizeof buffer); }),
         defaultSite},
        {Ask("GetWebSite null path", [&] { return getWebSite_(1080, nullptr, nullptr); }), defaultSite},
        {Ask("GetTaxInformationEx null path", [&] { return getTaxInformationEx_(nullptr, buffer, sizeof buffer); }), 1},
        {Ask("GetTaxInformation null path", [&] { return getTaxInformation_(nullptr, nullptr); }), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.call);
        EXPECT_EQ(c.answer.code, ExpectedCodes().badArgument);
        EXPECT_EQ(c.answer.result, c.result);
    }
}

// The calls that read no profile answer success, whatever the code before.
TEST_F(LastError, CallsWithoutAProfileSetSuccess) {
    const TempProfile profile(kProfile);
    InternationalData records[1];
    const uint32_t ids[] = {1080};
    char buffer[64];
    const Answer answers[] = {
        Ask("GetCountryName query", [&] { return getCountryName_(1222, nullptr); }),
        Ask("GetCountryName copy", [&] { return getCountryName_(1222, buffer); }),
        Ask("GetCountryName of no country", [&] { return getCountryName_(999, nullptr); }),
        Ask("GetCountryNameEx", [&] { return getCountryNameEx_(1080, buffer, sizeof buffer); }),
        Ask("GetCountryNameEx without a buffer", [&] { return getCountryNameEx_(1080, nullptr, 0); }),
        Ask("FillCountryComboBox of no box", [&] { return fillCountryComboBox_(nullptr, 1222); }),
        Ask("GetInternationalDataList of no country",
            [&] { return getInternationalDataList_(profile.Path().c_str(), ids, 0, records); }),
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.call);
        EXPECT_EQ(answer.code, ExpectedCodes().fromProfile);
    }
}

}  // namespace
}  // namespace vexmor::test
