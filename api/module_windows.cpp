// The DLL entry. The library keeps no state and loads its strings from its own
// module on demand, so nothing runs here that could fail a host's load.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD /*reason*/, LPVOID /*reserved*/) {
    return TRUE;
}
