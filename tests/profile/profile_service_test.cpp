// Runs the table of profile cases against this build's profile service: the
// system's functions under Wine, our own reader natively.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "profile/profile_service.h"
#include "profile/profile_service_cases.h"
#include "support/temp_files.h"

namespace vexmor::test {
namespace {

#ifdef _WIN32
constexpr bool kSystemService = true;
#else
constexpr bool kSystemService = false;
#endif

constexpr char kSentinel = '\xCC';
// Bytes past the buffer's size that must stay untouched as well.
constexpr std::size_t kSlack = 16;

// The fixtures, each written once, in a folder of this run's own: Wine keeps
// profile files it has read, so a name must never be reused for other bytes.
class FixtureFolder {
public:
    std::string PathOf(const ProfileFixture& fixture) {
        switch (fixture.kind) {
            case FixtureKind::EmptyPath: return "";
            case FixtureKind::MissingFile: return folder_.Path("missing.ini");
            case FixtureKind::Bytes: break;
        }
        auto [entry, added] = written_.try_emplace(&fixture);
        if (added) entry->second = folder_.Write(std::string(fixture.name) + ".ini", fixture.bytes);
        return entry->second;
    }

private:
    TempFolder folder_;
    std::map<const ProfileFixture*, std::string> written_;
};

FixtureFolder& Fixtures() {
    static FixtureFolder folder;
    return folder;
}

// Bytes as readable text, so that a failure shows NULs and untouched bytes.
std::string Show(std::string_view bytes) {
    std::string shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\0') {
            shown += "\\0";
        } else if (c == kSentinel) {
            shown += '.';
        } else if (byte < 0x20 || byte >= 0x7F || c == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            shown += hex;
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string ShowArgument(const char* text) {
    return text == nullptr ? "null" : "\"" + Show(text) + "\"";
}

std::string CaseName(const ProfileFixture& fixture, std::size_t index) {
    std::string name = fixture.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name + "_" + std::to_string(index);
}

class ProfileStringCases : public ::testing::TestWithParam<ProfileStringCase> {};

TEST_P(ProfileStringCases, AnswerAsTheProfileFunctions) {
    const ProfileStringCase& c = GetParam();
    if (kSystemService && c.differsFromWine) {
        GTEST_SKIP() << "our reader departs from Wine here on purpose";
    }
    SCOPED_TRACE("file " + std::string(c.file->name) + ", section " + ShowArgument(c.section) + ", key " +
                 ShowArgument(c.key) + ", default " + ShowArgument(c.defaultText) + ", size " + std::to_string(c.size));

    const auto service = OpenProfileService(Fixtures().PathOf(*c.file));
    std::vector<char> buffer(c.size + kSlack, kSentinel);
    const std::uint32_t result = service->GetString(c.section, c.key, c.defaultText, buffer.data(), c.size);

    EXPECT_EQ(result, c.result);
    std::string expected(c.bytes);
    expected.resize(buffer.size(), kSentinel);
    EXPECT_EQ(Show(std::string_view(buffer.data(), buffer.size())), Show(expected));
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileStringCases, ::testing::ValuesIn(kProfileStringCases),
                         [](const ::testing::TestParamInfo<ProfileStringCase>& info) {
                             return CaseName(*info.param.file, info.index);
                         });

class ProfileIntCases : public ::testing::TestWithParam<ProfileIntCase> {};

TEST_P(ProfileIntCases, AnswerAsTheProfileFunctions) {
    const ProfileIntCase& c = GetParam();
    if (kSystemService && c.differsFromWine) {
        GTEST_SKIP() << "our reader departs from Wine here on purpose";
    }
    SCOPED_TRACE("file " + std::string(c.file->name) + ", section " + ShowArgument(c.section) + ", key " +
                 ShowArgument(c.key) + ", default " + std::to_string(c.defaultValue));

    const auto service = OpenProfileService(Fixtures().PathOf(*c.file));
    EXPECT_EQ(service->GetInt(c.section, c.key, c.defaultValue), c.result);
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileIntCases, ::testing::ValuesIn(kProfileIntCases),
                         [](const ::testing::TestParamInfo<ProfileIntCase>& info) {
                             return CaseName(*info.param.file, info.index);
                         });

// Each UTF-16 value in both byte orders, as the profile service hands it out.
class Utf16Values : public ::testing::TestWithParam<std::tuple<Utf16ValueCase, bool>> {};

TEST_P(Utf16Values, ComeOutAsUtf8) {
    const auto& [c, bigEndian] = GetParam();
    const TempProfile file(Utf16Profile(c, bigEndian, u"a", u"k"));
    const auto service = OpenProfileService(file.Path());
    std::vector<char> buffer(260 + kSlack, kSentinel);
    const std::uint32_t result = service->GetString("a", "k", "D", buffer.data(), 260);

    ASSERT_LT(result, 260u);
    const std::string_view answer(buffer.data(), result);
    EXPECT_EQ(buffer[result], '\0');
    EXPECT_EQ(answer.find('\0'), std::string_view::npos) << Show(answer);
    EXPECT_EQ(Show(std::string_view(buffer.data() + 260, kSlack)), std::string(kSlack, '.')) << "wrote past the size";
    if (!kSystemService || c.sameInAnsi) {
        EXPECT_EQ(Show(answer), Show(c.utf8));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Utf16Values,
                         ::testing::Combine(::testing::ValuesIn(kUtf16ValueCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Utf16ValueCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_be" : "_le");
                         });

}  // namespace
}  // namespace vexmor::test
