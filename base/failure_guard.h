// The library's one place that catches failures. Whatever escapes the work of
// a call (in practice std::bad_alloc) stops at a guard: an exception must never
// cross into the host, least of all through a DLL boundary.
#ifndef VEXMOR_BASE_FAILURE_GUARD_H
#define VEXMOR_BASE_FAILURE_GUARD_H

#include <exception>
#include <utility>

namespace vexmor {

// Runs `work`; returns true when it ran to its end, false when it failed.
template <typename Work>
bool RunGuarded(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace vexmor

#endif
