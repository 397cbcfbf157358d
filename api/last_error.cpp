// The reasons as the platform's codes, which vexmor.h names for hosts.
#include "api/last_error.h"

#include "vexmor.h"

namespace vexmor {

std::uint32_t LastErrorCode(CallReason reason) noexcept {
    switch (reason) {
        case CallReason::Answered: return VEXMOR_FROM_PROFILE;
        case CallReason::NoProfile: return VEXMOR_NO_PROFILE;
        case CallReason::Denied: return VEXMOR_PROFILE_UNREADABLE;
        case CallReason::Folder: return VEXMOR_PROFILE_IS_FOLDER;
        case CallReason::KeptChanging: return VEXMOR_PROFILE_KEPT_CHANGING;
        case CallReason::OutOfMemory: return VEXMOR_OUT_OF_MEMORY;
        case CallReason::BadArgument: return VEXMOR_BAD_ARGUMENT;
    }
    return VEXMOR_BAD_ARGUMENT;
}

}  // namespace vexmor
