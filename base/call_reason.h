// Why an export answered as it did: the library's one table of reasons. Each
// platform turns a reason into its own code of the thread's last error
// (api/last_error.h); the library itself only ever names the reason.
#ifndef VEXMOR_BASE_CALL_REASON_H
#define VEXMOR_BASE_CALL_REASON_H

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vexmor {

enum class CallReason : std::uint8_t {
    Answered,      // from the profile's text, or by a call that reads no profile
    NoProfile,     // no file at the path (or an empty path): the built-in office answered
    Denied,        // the file exists but may not be read: the built-in office answered
    Folder,        // the path names a folder: the built-in office answered
    KeptChanging,  // the file changed under every read until the reader gave up: the call failed
    OutOfMemory,   // memory ran out: the call failed, or the profile could not be loaded
    BadArgument,   // a null pointer, an unknown country, a count the answer cannot hold
};

// A failure that knows its reason, for the export's guard to report.
class FailureWithReason : public std::runtime_error {
public:
    FailureWithReason(CallReason reason, const std::string& what) : std::runtime_error(what), reason_(reason) {}
    CallReason Reason() const noexcept { return reason_; }

private:
    CallReason reason_;
};

}  // namespace vexmor

#endif
