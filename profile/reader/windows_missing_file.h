// The Windows errors that mean "no file at this path", as opposed to a file
// that is there but may not be read: one list for the DLL's profile seam and
// the tool's reader, so that both builds name the same paths missing.
#ifndef VEXMOR_PROFILE_READER_WINDOWS_MISSING_FILE_H
#define VEXMOR_PROFILE_READER_WINDOWS_MISSING_FILE_H

#include <windows.h>

namespace vexmor {

inline bool NamesNoFile(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_PATHNAME: return true;
        default: return false;
    }
}

}  // namespace vexmor

#endif
