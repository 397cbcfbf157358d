#include <windows.h>

#include "vexmor/platform/terminal.h"
#include "vexmor/platform/wide_text_windows.h"

namespace vexmor::tool {
namespace {

// A console answers its mode; a file, a pipe or NUL does not (the C
// library's isatty says yes to NUL).
bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

bool StandardOutputIsTerminal() {
    return IsConsole(GetStdHandle(STD_OUTPUT_HANDLE));
}

bool PathIsTerminal(const std::string& path) {
    const HANDLE file = CreateFileW(WideOf(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool console = GetFileType(file) == FILE_TYPE_CHAR && IsConsole(file);
    CloseHandle(file);
    return console;
}

}  // namespace vexmor::tool
