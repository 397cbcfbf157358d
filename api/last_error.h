// Seam: the thread's last error, through which every export tells its host
// why it answered as it did: on Windows SetLastError, on Linux errno. The
// codes are the platform's that vexmor.h names.
#ifndef VEXMOR_API_LAST_ERROR_H
#define VEXMOR_API_LAST_ERROR_H

#include <cstdint>

#include "base/call_reason.h"

namespace vexmor {

// The platform's code for `reason` (0 for Answered), as vexmor.h names it.
std::uint32_t LastErrorCode(CallReason reason) noexcept;

// Sets the thread's last error to LastErrorCode(reason). An export calls it
// as the very last thing before it returns, once every object of the call is
// gone, so that no free or close after it can change the code.
void SetLastReason(CallReason reason) noexcept;

// The export's last step: the reason set, `result` handed back unchanged.
inline std::int32_t AnswerWithReason(std::int32_t result, CallReason reason) noexcept {
    SetLastReason(reason);
    return result;
}

}  // namespace vexmor

#endif
