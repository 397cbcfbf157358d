// Every reader of the tool notes the file it reads, so that -o refuses it
// whichever reader took it in: a profile as each command loads it, a
// configuration (one that is no TOML too), and a profile --fix has replaced
// by its mended copy, a new file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "support/temp_files.h"
#include "vexmor/commands/check_fix.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/commands/report_output.h"
#include "vexmor/config/check_config.h"

namespace vexmor::tool {
namespace {

constexpr const char* kProfile = "[Offices]\nBerlin=\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n";
// Blanks at a line's end: a mend --fix makes.
constexpr const char* kMendable = "[Offices]\nBerlin=\n[OfficeBerlin]\nOffice=Example GmbH   \nCountry=1080\n";

// One folder for the whole program: the list of files read outlives each
// test, and a file removed could give its inode to the next test's file.
const test::TempFolder& Folder() {
    static const test::TempFolder kFolder;
    return kFolder;
}

// A new name for each file of the program.
std::string NewName(const char* name) {
    static int count = 0;
    return std::to_string(++count) + name;
}

struct ReaderCase {
    const char* what;
    const char* bytes;
    std::function<void(const std::string& path)> read;
};

class FilesReadTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(FilesReadTest, OutputRefusesWhatWasRead) {
    const ReaderCase& c = GetParam();
    const std::string path = Folder().Write(NewName("input"), c.bytes);
    const std::string unread = Folder().Write(NewName("unread"), c.bytes);
    const std::string hard = Folder().Path(NewName("hard"));
    ASSERT_EQ(link(path.c_str(), hard.c_str()), 0);
    ASSERT_TRUE(OutputSparesInputs(path, {})) << c.what << ": noted before it was read";

    c.read(path);
    EXPECT_FALSE(OutputSparesInputs(path, {})) << c.what;
    EXPECT_FALSE(OutputSparesInputs(hard, {})) << c.what << ", by another hard link";
    EXPECT_TRUE(OutputSparesInputs(unread, {})) << c.what << ": a file of the same bytes, never read";
}

INSTANTIATE_TEST_SUITE_P(
    Readers, FilesReadTest,
    ::testing::Values(ReaderCase{"a profile that matrix, show, diff and check load", kProfile,
                                 [](const std::string& path) { EXPECT_NE(LoadProfile(path), nullptr); }},
                      ReaderCase{"a profile that --diff reads", kMendable,
                                 [](const std::string& path) {
                                     EXPECT_TRUE(FixProfileFile(path, RuleSelection{}, {.write = false}).has_value());
                                 }},
                      ReaderCase{"a configuration", "fail-on = \"error\"\n",
                                 [](const std::string& path) {
                                     std::string text;
                                     EXPECT_TRUE(std::holds_alternative<CheckConfig>(ReadCheckConfig(path, text)));
                                 }},
                      ReaderCase{"a configuration that is no TOML", "selct = [\n", [](const std::string& path) {
                                     std::string text;
                                     EXPECT_TRUE(std::holds_alternative<ConfigProblem>(ReadCheckConfig(path, text)));
                                 }}));

// --fix renames a new file over the profile: the mended file, not only the one
// it replaced, is the run's profile. (With its hard link it would be refused.)
TEST(FilesReadTest, MendedProfileIsStillRead) {
    const std::string path = Folder().Write(NewName("profile.ini"), kMendable);
    // Held open, the file replaced keeps its inode from the next test's files.
    static const int kReplaced = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(kReplaced, 0);
    const std::optional<FixOutcome> outcome = FixProfileFile(path, RuleSelection{}, {.write = true});
    ASSERT_TRUE(outcome.has_value());
    ASSERT_TRUE(outcome->changed);
    EXPECT_FALSE(OutputSparesInputs(path, {}));
}

}  // namespace
}  // namespace vexmor::tool
