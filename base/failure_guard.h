// The library's places that catch failures. Whatever escapes the work of a
// call stops at its export's guard: an exception must never cross into the
// host, least of all through a DLL boundary. Inside a call, some steps absorb
// running out of memory and go on with a defined fallback; nothing else.
#ifndef VEXMOR_BASE_FAILURE_GUARD_H
#define VEXMOR_BASE_FAILURE_GUARD_H

#include <exception>
#include <new>
#include <utility>

#include "base/call_reason.h"

namespace vexmor {

// The export's guard: runs `work`; true when it ran to its end, false when it
// failed in any way.
template <typename Work>
bool RunGuarded(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The export's guard that says why the work failed: Answered when it ran to
// its end, the reason a FailureWithReason carries, else OutOfMemory (running
// out of memory, or a container's size limit, which is the same).
template <typename Work>
CallReason RunGuardedForReason(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
        return CallReason::Answered;
    } catch (const FailureWithReason& failure) {
        return failure.Reason();
    } catch (const std::exception&) {
        return CallReason::OutOfMemory;
    }
}

// A step's guard: runs `work`; false when it ran out of memory. Any other
// failure, such as a profile that could not be read as one version, is no
// step's to absorb and goes on to the export's guard.
template <typename Work>
bool AbsorbOutOfMemory(Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace vexmor

#endif
