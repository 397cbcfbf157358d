#include <windows.h>

#include "vexmor/commands/write_back_check.h"
#include "vexmor/platform/wide_text_windows.h"

namespace vexmor::tool {

std::string WhyNotWriteBackFile(const std::string& path) {
    const HANDLE file = CreateFileW(WideOf(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "";
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    if (!known) return "";
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return "is read-only: --fix writes no read-only file; clear its read-only attribute (attrib -R FILE) to "
               "have it mended, or see the mends with --diff";
    }
    if (information.nNumberOfLinks > 1) return HardLinkRefusal(information.nNumberOfLinks - 1);
    return "";
}

}  // namespace vexmor::tool
