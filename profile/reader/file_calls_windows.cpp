/*
 * Binds the table to the system's calls and keeps one shared, changeable copy, built on first use.
 */
#include "profile/reader/file_calls_windows.h"

namespace vexmor {

WindowsFileCalls SystemWindowsFileCalls() {
    // Entries are positional, so their order must follow the struct's members.
    return WindowsFileCalls{::CreateFileW,    ::GetFileInformationByHandle,
                            ::GetFileType,    ::SetFilePointerEx,
                            ::ReadFile,       ::CloseHandle,
                            ::GetTickCount64, ::Sleep};
}

WindowsFileCalls& WindowsFileCallsInUse() {
    static WindowsFileCalls calls = SystemWindowsFileCalls();
    return calls;
}

}  // namespace vexmor
