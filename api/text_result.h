// The two-call protocol shared by the text exports.
#ifndef VEXMOR_API_TEXT_RESULT_H
#define VEXMOR_API_TEXT_RESULT_H

#include <cstdint>
#include <cstring>
#include <string>

#include "base/failure_guard.h"

namespace vexmor {

// Runs `work(text)` to build the text afresh, then answers the query call
// (null buffer: length + 1) or performs the copy call (length + 1 bytes, result
// 0). A failure leaves the result 0; the copy call then writes one NUL, so that
// a host never reads what its buffer held before as the text (a copy call's
// buffer always has room for one byte). The copy is the last step and cannot
// fail, so the buffer holds either the whole text or the empty one. `reason`
// is the failure's, or the CallReason that `work` answers.
template <typename Work>
std::int32_t TextResult(char* buffer, CallReason& reason, Work&& work) noexcept {
    std::int32_t result = 0;
    CallReason workReason = CallReason::Answered;
    reason = RunGuardedForReason([&] {
        std::string text;
        workReason = work(text);
        if (buffer == nullptr) {
            result = static_cast<std::int32_t>(text.size() + 1);
        } else {
            std::memcpy(buffer, text.c_str(), text.size() + 1);
        }
    });
    if (reason != CallReason::Answered && buffer != nullptr) buffer[0] = '\0';
    if (reason == CallReason::Answered) reason = workReason;
    return result;
}

// The sized protocol: answers length + 1 like the query call, and copies at
// most `size` bytes, NUL-terminated, like snprintf. A null buffer or size 0
// writes nothing; a caught failure answers 0 and leaves the empty text.
// `reason` as for TextResult.
template <typename Work>
std::int32_t SizedTextResult(char* buffer, std::uint32_t size, CallReason& reason, Work&& work) noexcept {
    if (buffer == nullptr) size = 0;
    std::int32_t result = 0;
    CallReason workReason = CallReason::Answered;
    reason = RunGuardedForReason([&] {
        std::string text;
        workReason = work(text);
        result = static_cast<std::int32_t>(text.size() + 1);
        if (size == 0) return;
        const std::size_t length = text.size() < size ? text.size() : size - 1;
        std::memcpy(buffer, text.data(), length);
        buffer[length] = '\0';
    });
    if (reason != CallReason::Answered && size > 0) buffer[0] = '\0';
    if (reason == CallReason::Answered) reason = workReason;
    return result;
}

}  // namespace vexmor

#endif
