#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "support/last_error.h"

namespace vexmor::test {

std::uint32_t ReadLastError() {
    return static_cast<std::uint32_t>(errno);
}

void SpoilLastError() {
    errno = EXDEV;
}

const ReasonCodes& ExpectedCodes() {
    static const ReasonCodes kCodes{0, ENOENT, EACCES, EISDIR, EAGAIN, ENOMEM, EINVAL};
    return kCodes;
}

UnreadableProfile::UnreadableProfile(std::string path) : path_(std::move(path)) {
    if (mkfifo(path_.c_str(), 0600) != 0) std::abort();
}

UnreadableProfile::~UnreadableProfile() = default;

}  // namespace vexmor::test
