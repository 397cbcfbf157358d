// The thread's last error as a host reads it after a call, the code a host
// expects for each reason, written out here from the platform's own names
// rather than taken from the library, and a profile that this process finds
// but cannot read.
#ifndef VEXMOR_TESTS_SUPPORT_LAST_ERROR_H
#define VEXMOR_TESTS_SUPPORT_LAST_ERROR_H

#include <cstdint>
#include <string>

namespace vexmor::test {

// errno on Linux, GetLastError() on Windows.
std::uint32_t ReadLastError();

// Sets a code that no call of the library sets, so that a test sees each
// call set its own, success included.
void SpoilLastError();

struct ReasonCodes {
    std::uint32_t fromProfile;
    std::uint32_t noProfile;
    std::uint32_t unreadable;
    std::uint32_t folder;
    std::uint32_t keptChanging;
    std::uint32_t outOfMemory;
    std::uint32_t badArgument;
};

// This platform's codes.
const ReasonCodes& ExpectedCodes();

// A profile made at `path` that exists but may not be read while the object
// lives: on Windows a file this process holds open with no sharing; on Linux,
// where the tests may run as root and a file's mode then stops no read, a
// FIFO, which the library refuses to read.
class UnreadableProfile {
public:
    explicit UnreadableProfile(std::string path);
    ~UnreadableProfile();
    UnreadableProfile(const UnreadableProfile&) = delete;
    UnreadableProfile& operator=(const UnreadableProfile&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    [[maybe_unused]] void* handle_ = nullptr;  // the open file, on Windows
};

}  // namespace vexmor::test

#endif
