#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "profile/profile_reader.h"
#include "support/allocation_walk.h"
#include "support/temp_files.h"

namespace vexmor {
namespace {

using test::TempProfile;

// Counts the requests that reach the platform's service.
int gServiceRequests = 0;

class CountingService : public ProfileService {
public:
    explicit CountingService(std::unique_ptr<ProfileService> inner) : inner_(std::move(inner)) {}
    std::uint32_t GetString(const char* section, const char* key, const char* defaultText, char* buffer,
                            std::uint32_t size) override {
        ++gServiceRequests;
        return inner_->GetString(section, key, defaultText, buffer, size);
    }
    std::int32_t GetInt(const char* section, const char* key, std::int32_t defaultValue) override {
        ++gServiceRequests;
        return inner_->GetInt(section, key, defaultValue);
    }

private:
    std::unique_ptr<ProfileService> inner_;
};

std::unique_ptr<ProfileService> OpenCountingService(const std::string& path) {
    return std::make_unique<CountingService>(OpenProfileService(path));
}

class ProfileReaderTest : public ::testing::Test {
protected:
    void SetUp() override { gServiceRequests = 0; }
    ProfileReader reader_{OpenCountingService};
};

std::string MissingPath() {
    TempProfile gone("");
    return gone.Path();  // removed again when `gone` goes
}

TEST_F(ProfileReaderTest, ValuesUpTo259BytesComeWholeLongerOnesAreCut) {
    const std::string v259(259, 'a'), v260(260, 'b'), v300(300, 'c');
    TempProfile file("[S]\nv259=" + v259 + "\nv260=" + v260 + "\nv300=" + v300 + "\nshort=x\n");
    reader_.SetPath(file.Path().c_str());
    EXPECT_EQ(reader_.ReadString("S", "v259", ""), v259);
    EXPECT_EQ(reader_.ReadString("S", "v260", ""), v260.substr(0, 259));
    EXPECT_EQ(reader_.ReadString("S", "v300", ""), v300.substr(0, 259));
    EXPECT_EQ(reader_.ReadString("S", "short", ""), "x");
    EXPECT_EQ(reader_.ReadString("S", "absent", nullptr), "");
    EXPECT_EQ(reader_.ReadString("Absent", "short", "fallback"), "fallback");
}

TEST_F(ProfileReaderTest, EmptyPathReturnsTheDefaultWholeWithoutAskingTheService) {
    const std::string longDefault(500, 'd');
    for (const char* path : {static_cast<const char*>(nullptr), ""}) {
        reader_.SetPath(path);
        EXPECT_EQ(reader_.Path(), "");
        EXPECT_EQ(reader_.ReadString("S", "k", longDefault.c_str()), longDefault);
        EXPECT_EQ(reader_.ReadString("S", "k", nullptr), "");
        EXPECT_EQ(reader_.ReadInt("S", "k", 42), 42);
    }
    EXPECT_EQ(gServiceRequests, 0);
}

TEST_F(ProfileReaderTest, MissingFileCutsTheDefaultTo259Bytes) {
    const std::string longDefault(500, 'd');
    const std::string path = MissingPath();
    reader_.SetPath(path.c_str());
    EXPECT_EQ(reader_.ReadString("S", "k", longDefault.c_str()), longDefault.substr(0, 259));
    EXPECT_EQ(reader_.ReadInt("S", "k", -7), -7);
}

TEST_F(ProfileReaderTest, ReadIntIgnoresTheFileForAnEmptyPath) {
    TempProfile file("[S]\nk=5\n");
    reader_.SetPath(file.Path().c_str());
    EXPECT_EQ(reader_.ReadInt("S", "k", 0), 5);
    EXPECT_EQ(reader_.ReadInt("S", "absent", 9), 9);
    reader_.SetPath("");
    EXPECT_EQ(reader_.ReadInt("S", "k", 0), 0);
}

// Key names whose list (names and their NULs, without the final NUL) takes
// exactly `length` bytes.
std::vector<std::string> KeysFilling(std::size_t length) {
    std::vector<std::string> keys;
    std::size_t remaining = length;
    while (remaining >= 20) {
        char name[16];
        std::snprintf(name, sizeof name, "k%08zu", keys.size());
        keys.emplace_back(name);
        remaining -= 10;
    }
    keys.push_back("z" + std::string(remaining - 2, 'y'));
    return keys;
}

struct KeyListCase {
    std::size_t length;
    int reads;
};

class ReadKeyNamesGrowth : public ProfileReaderTest, public ::testing::WithParamInterface<KeyListCase> {};

TEST_P(ReadKeyNamesGrowth, ReadsAgainWhileTheAnswerMayHaveBeenCut) {
    const std::vector<std::string> keys = KeysFilling(GetParam().length);
    std::string text = "[Offices]\n", expected;
    for (const auto& key : keys) {
        text += key + "=1\n";
        expected += key + '\0';
    }
    ASSERT_EQ(expected.size(), GetParam().length);
    expected += '\0';
    TempProfile file(text);
    reader_.SetPath(file.Path().c_str());
    HeapText list = reader_.ReadKeyNames("Offices");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::string(list.get(), expected.size()), expected);
    EXPECT_EQ(gServiceRequests, GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadKeyNamesGrowth,
                         ::testing::Values(KeyListCase{1021, 1}, KeyListCase{1022, 2}, KeyListCase{2045, 2},
                                           KeyListCase{2046, 3}, KeyListCase{5000, 5}));

TEST_F(ProfileReaderTest, AbsentKeyListsAreEmptyBlocks) {
    TempProfile file("[Other]\na=1\n[Empty]\n");
    const std::string missing = MissingPath();
    const struct {
        const char* path;
        const char* section;
    } cases[] = {{file.Path().c_str(), "Offices"},
                 {file.Path().c_str(), "Empty"},
                 {missing.c_str(), "Offices"},
                 {"", "Offices"},
                 {nullptr, "Offices"}};
    for (const auto& c : cases) {
        reader_.SetPath(c.path);
        HeapText list = reader_.ReadKeyNames(c.section);
        ASSERT_NE(list, nullptr) << c.section;
        EXPECT_EQ(list.get()[0], '\0') << c.section;
    }
}

TEST(ProfileReaderOutOfMemory, ReadKeyNamesGivesNullAndNothingEscapes) {
    std::string text = "[Offices]\n";
    for (const auto& key : KeysFilling(3000)) text += key + "=\n";
    TempProfile file(text);
    const std::int64_t refusals = test::WalkAllocations(10000, [&](test::AllocationRun& run) {
        ProfileReader reader;
        reader.SetPath(file.Path().c_str());
        run.Arm();
        HeapText list = reader.ReadKeyNames("Offices");
        if (run.Refused()) {
            EXPECT_EQ(list, nullptr) << "allocation " << run.Number();
        } else {
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(std::strcmp(list.get(), "k00000000"), 0);
        }
    });
    EXPECT_GE(refusals, 1);
}

}  // namespace
}  // namespace vexmor
