// The profile service where the Windows profile functions do not exist: our
// own reader (profile/reader/), which answers as they do on the same file.
#include "profile/profile_service.h"
#include "profile/reader/reader_service.h"

namespace vexmor {

std::unique_ptr<ProfileService> OpenProfileService(const std::string& path) {
    return OpenReaderService(path);
}

}  // namespace vexmor
