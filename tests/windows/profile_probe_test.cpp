// A profile path without a folder is the Windows folder's file, as the
// system's profile functions look for it: the code the exports leave says
// what is there, not what the current folder holds.
#include <windows.h>

#include <string>

#include "support/exports.h"
#include "support/last_error.h"

namespace vexmor::test {
namespace {

class ProfileProbe : public ExportsTest {};

TEST_F(ProfileProbe, APathWithoutAFolderIsLookedForInTheWindowsFolder) {
    char folder[MAX_PATH];
    ASSERT_GT(GetWindowsDirectoryA(folder, MAX_PATH), 0u);
    // The current folder holds a folder of the first name, which must not count.
    ASSERT_TRUE(CreateDirectoryA("vexmor-probe.ini", nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    const struct {
        const char* path;
        uint32_t code;
    } cases[] = {
        {"vexmor-probe.ini", ExpectedCodes().noProfile},
        {"win.ini", ExpectedCodes().fromProfile},
        {"system32", ExpectedCodes().folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " in " + folder);
        char buffer[64];
        SpoilLastError();
        getTaxInformationEx_(c.path, buffer, sizeof buffer);
        EXPECT_EQ(ReadLastError(), c.code);
    }
    RemoveDirectoryA("vexmor-probe.ini");
}

}  // namespace
}  // namespace vexmor::test
