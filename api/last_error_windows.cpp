// The thread's last error of Win32. The system's own code for a folder opened
// as a file is ERROR_ACCESS_DENIED, which would hide the folder among the
// files that may not be read, so vexmor.h gives a folder
// ERROR_DIRECTORY_NOT_SUPPORTED. A file that kept changing would be
// ERROR_SHARING_VIOLATION, another process being in the way; this build never
// reports it, as the system's profile functions never give up.
#include <windows.h>

#include "api/last_error.h"

namespace vexmor {

void SetLastReason(CallReason reason) noexcept {
    SetLastError(static_cast<DWORD>(LastErrorCode(reason)));
}

}  // namespace vexmor
