// Whether --fix may replace a profile, from its status alone: the mode bit
// that applies to whoever runs it (any write bit for root, whom access()
// would let write everything), then the file's other names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "vexmor/commands/write_back.h"

namespace vexmor::tool {
namespace {

constexpr uid_t kOwner = 1000;
constexpr gid_t kGroup = 100;

struct stat FileWith(mode_t mode, nlink_t links = 1) {
    struct stat file {};
    file.st_mode = S_IFREG | mode;
    file.st_uid = kOwner;
    file.st_gid = kGroup;
    file.st_nlink = links;
    return file;
}

const Writer kOwnerRuns{kOwner, {kGroup}};
const Writer kMemberRuns{2000, {2000, kGroup}};  // the file's group among its supplementary ones
const Writer kOtherRuns{3000, {3000}};
const Writer kRootRuns{0, {0}};

struct ModeCase {
    const char* what;
    mode_t mode;
    const Writer* writer;
    bool writable;
};

class ModeLetsWriteTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeLetsWriteTest, ReadsTheBitThatApplies) {
    const ModeCase& c = GetParam();
    EXPECT_EQ(ModeLetsWrite(FileWith(c.mode), *c.writer), c.writable) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeLetsWriteTest,
    ::testing::Values(
        ModeCase{"owner, 0644", 0644, &kOwnerRuns, true}, ModeCase{"owner, 0444", 0444, &kOwnerRuns, false},
        // The owner's own bit decides for the owner, whatever the group's and others' say.
        ModeCase{"owner, 0466", 0466, &kOwnerRuns, false}, ModeCase{"owner, 0200", 0200, &kOwnerRuns, true},
        ModeCase{"group member, 0664", 0664, &kMemberRuns, true},
        ModeCase{"group member, 0646", 0646, &kMemberRuns, false},
        ModeCase{"someone else, 0664", 0664, &kOtherRuns, false},
        ModeCase{"someone else, 0646", 0646, &kOtherRuns, true}, ModeCase{"root, 0444", 0444, &kRootRuns, false},
        ModeCase{"root, 0000", 0000, &kRootRuns, false}, ModeCase{"root, 0644", 0644, &kRootRuns, true},
        ModeCase{"root, 0464: the group may write it", 0464, &kRootRuns, true},
        ModeCase{"root, 0446: anyone may write it", 0446, &kRootRuns, true}));

struct WriteBackCase {
    const char* what;
    mode_t mode;
    nlink_t links;
    const Writer* writer;
    const char* says;  // "" for none: the file may be replaced
};

class WhyNotWriteBackTest : public ::testing::TestWithParam<WriteBackCase> {};

TEST_P(WhyNotWriteBackTest, SaysWhy) {
    const WriteBackCase& c = GetParam();
    const std::string why = WhyNotWriteBack(FileWith(c.mode, c.links), *c.writer);
    if (*c.says == '\0') {
        EXPECT_EQ(why, "") << c.what;
    } else {
        EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, WhyNotWriteBackTest,
    ::testing::Values(WriteBackCase{"a writable file of one name", 0640, 1, &kOwnerRuns, ""},
                      WriteBackCase{"a read-only file", 0444, 1, &kOwnerRuns, "is read-only (mode 0444)"},
                      WriteBackCase{"a read-only file, root", 0440, 1, &kRootRuns, "is read-only (mode 0440)"},
                      WriteBackCase{"someone else's file", 0644, 1, &kOtherRuns,
                                    "is read-only for you (mode 0644): --fix writes no file its mode keeps you"},
                      WriteBackCase{"no write bit at all, for someone else", 0444, 1, &kOtherRuns,
                                    "make it writable (chmod u+w)"},
                      WriteBackCase{"set-group-id bits shown too", 02444, 1, &kOwnerRuns, "(mode 2444)"},
                      WriteBackCase{"a second name", 0644, 2, &kOwnerRuns, "has 1 other name (a hard link)"},
                      WriteBackCase{"three more names", 0644, 4, &kRootRuns, "has 3 other names (hard links)"},
                      WriteBackCase{"what to do with them", 0644, 2, &kOwnerRuns,
                                    "give it a file of its own first (cp FILE FILE.new && mv FILE.new FILE)"},
                      // Read-only is said first: making it writable alone would not be enough to hear of.
                      WriteBackCase{"read-only and linked", 0444, 2, &kOwnerRuns, "is read-only"}));

}  // namespace
}  // namespace vexmor::tool
