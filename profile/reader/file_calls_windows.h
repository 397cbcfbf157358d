// The Windows calls through which our own reader reaches a profile file (the
// command-line tool's core on Windows; VEXMOR.DLL asks the system's profile
// functions instead), in one table of function pointers so that a test can
// replace them. Internal to the library: not part of its API.
#ifndef VEXMOR_PROFILE_READER_FILE_CALLS_WINDOWS_H
#define VEXMOR_PROFILE_READER_FILE_CALLS_WINDOWS_H

#include <windows.h>

namespace vexmor {

// Each entry has the contract of the Windows call of its name.
struct WindowsFileCalls {
    HANDLE(WINAPI* createFileW)
    (LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition, DWORD flags,
     HANDLE model);
    BOOL(WINAPI* getFileInformationByHandle)(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information);
    DWORD(WINAPI* getFileType)(HANDLE file);
    BOOL(WINAPI* setFilePointerEx)(HANDLE file, LARGE_INTEGER distance, PLARGE_INTEGER position, DWORD method);
    BOOL(WINAPI* readFile)(HANDLE file, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped);
    BOOL(WINAPI* closeHandle)(HANDLE file);
    ULONGLONG(WINAPI* getTickCount64)();
    VOID(WINAPI* sleep)(DWORD milliseconds);
};

// The system's own calls.
WindowsFileCalls SystemWindowsFileCalls();

// The table the reader calls through: the system's calls unless a test has
// put its own in. Changed only while no call of the library runs.
WindowsFileCalls& WindowsFileCallsInUse();

}  // namespace vexmor

#endif
