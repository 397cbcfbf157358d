// Runs the table of profile cases against this build's profile service: the
// system's functions under Wine, our own reader natively.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "profile/profile_service.h"
#include "profile/profile_service_cases.h"
#include "profile/profile_values.h"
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

// What a whole-section read hands over: the names in turn, and each slot's
// value, with the empty text and 0 that a slot not answered reads as.
class Collected final : public ProfileKeyValues, public ProfileNameVisitor {
public:
    void Text(int slot, std::string_view text, bool) override { slots.at(static_cast<std::size_t>(slot)) = text; }
    void Integer(int slot, std::int32_t value) override {
        slots.at(static_cast<std::size_t>(slot)) = std::to_string(value);
    }
    void Name(std::string_view name) override { names += std::string(name) + ";"; }
    std::string names;
    std::vector<std::string> slots{"", "0"};
};

// A section, a key, a default or a path past what the system's functions
// can be handed is asked of no file, by either build: every read answers as
// for a missing file, a default as the empty one. Up to the limit each is
// found.
class LongArguments : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LongArguments, AreFoundUpToTheLimitAndAnsweredAsMissingPastIt) {
    const std::size_t length = GetParam();
    const bool fits = length <= kLongestProfileName;
    const std::string name(length, 'k');
    const char* const longName = name.c_str();
    TempFolder folder;
    const auto service =
        OpenProfileService(folder.Write("long.ini", "[s]\r\n" + name + "=5\r\n[" + name + "]\r\nk=v\r\nn=6\r\n"));
    char buffer[300];

    EXPECT_EQ(service->GetString("s", longName, "dd", buffer, sizeof buffer), fits ? 1u : 2u);
    EXPECT_STREQ(buffer, fits ? "5" : "dd");
    EXPECT_EQ(service->GetInt("s", longName, 7), fits ? 5 : 7);
    EXPECT_EQ(service->GetString(longName, "k", "dd", buffer, sizeof buffer), fits ? 1u : 2u);
    EXPECT_STREQ(buffer, fits ? "v" : "dd");
    EXPECT_EQ(service->GetInt(longName, "n", 7), fits ? 6 : 7);
    EXPECT_EQ(service->GetString(longName, nullptr, "", buffer, sizeof buffer), fits ? 4u : 0u);
    EXPECT_EQ(std::string(buffer, fits ? 5 : 1), fits ? std::string("k\0n\0\0", 5) : std::string(1, '\0'));

    Collected names, values;
    service->VisitKeyNames(longName, names);
    EXPECT_EQ(names.names, fits ? "k;n;" : "");
    const char* const keys[] = {"k", "n"};
    const ProfileValueKind kinds[] = {ProfileValueKind::Text, ProfileValueKind::Integer};
    const ProfileKeySet keySet{keys, kinds, [](std::string_view key, int) {
                                   return key == "k" ? 0 : key == "n" ? 1 : -1;
                               }};
    service->ReadKeys(longName, keySet, values);
    const std::vector<std::string> found{"v", "6"}, missing{"", "0"};
    EXPECT_EQ(values.slots, fits ? found : missing);

    // A default is cut to the buffer as it stands; past the limit it is empty.
    EXPECT_EQ(service->GetString("s", "absent", longName, buffer, sizeof buffer), fits ? 299u : 0u);
    EXPECT_EQ(std::string(buffer), fits ? name.substr(0, 299) : "");
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongArguments,
                         ::testing::Values(kLongestProfileName, kLongestProfileName + 1, std::size_t{65535},
                                           std::size_t{100000}));

// A path of `length` bytes that names `file` in `folder` through "." steps.
std::string PathThroughDots(const std::string& folder, const std::string& file, std::size_t length) {
    std::string path = folder;
    const char separator = kSystemService ? '\\' : '/';
    const std::size_t fixed = path.size() + 1 + file.size();
    if ((length - fixed) % 2 != 0) path += separator;
    while (path.size() + 1 + file.size() < length) path += std::string(1, separator) + ".";
    return path + separator + file;
}

// The path too: past the limit no file is read. Below it the system finds
// the file through every step; Linux takes no path longer than 4095 bytes.
TEST(LongPaths, PastTheLimitNameNoFile) {
    TempFolder folder;
    folder.Write("p.ini", "[s]\r\nk=5\r\n");
    const std::string dir = std::filesystem::path(folder.Path("p.ini")).parent_path().string();
    for (const std::size_t length :
         {std::size_t{300}, kLongestProfileName, kLongestProfileName + 1, std::size_t{100000}}) {
        const std::string path = PathThroughDots(dir, "p.ini", length);
        ASSERT_EQ(path.size(), length);
        const bool found = length <= (kSystemService ? kLongestProfileName : 4095);
        const auto service = OpenProfileService(path);
        char buffer[16];
        EXPECT_EQ(service->GetString("s", "k", "dd", buffer, sizeof buffer), found ? 1u : 2u) << length;
        EXPECT_STREQ(buffer, found ? "5" : "dd") << length;
        EXPECT_EQ(service->GetInt("s", "k", 7), found ? 5 : 7) << length;
    }
}

}  // namespace
}  // namespace vexmor::test
