// The thread's last error where there is no Win32: errno. A file that kept
// changing is EAGAIN (vexmor.h): trying again once its writer stops is what a
// host can do about it.
#include <cerrno>

#include "api/last_error.h"

namespace vexmor {

void SetLastReason(CallReason reason) noexcept {
    errno = static_cast<int>(LastErrorCode(reason));
}

}  // namespace vexmor
