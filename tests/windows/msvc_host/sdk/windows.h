/* A stand-in for the Windows SDK's windows.h: what vexmor.h needs (WINAPI,
 * HWND) and the kernel32 calls of a host that runs without a C runtime, so
 * that an MSVC-ABI host builds on Linux with no SDK. */
#ifndef VEXMOR_MSVC_HOST_WINDOWS_H
#define VEXMOR_MSVC_HOST_WINDOWS_H

#define WINAPI __stdcall
#define STD_OUTPUT_HANDLE ((DWORD)-11)

typedef struct HWND__* HWND;
typedef void* HANDLE;
typedef unsigned long DWORD;
typedef int BOOL;

__declspec(dllimport) HANDLE WINAPI GetStdHandle(DWORD handle);
__declspec(dllimport) BOOL WINAPI
    WriteFile(HANDLE file, const void* bytes, DWORD size, DWORD* written, void* overlapped);
__declspec(dllimport) DWORD WINAPI GetEnvironmentVariableA(const char* name, char* value, DWORD size);
__declspec(dllimport) __declspec(noreturn) void WINAPI ExitProcess(unsigned int status);

#endif
