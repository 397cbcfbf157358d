// What the portable profile service offers beyond the platform seam.
#ifndef VEXMOR_PROFILE_PROFILE_SERVICE_PORTABLE_H
#define VEXMOR_PROFILE_PROFILE_SERVICE_PORTABLE_H

#include <memory>
#include <string>

#include "profile/profile_service.h"

namespace vexmor {

// The service over a profile file's bytes already in memory: every answer is
// the one OpenProfileService gives for a regular file holding those bytes,
// and no file is touched. The fuzzers drive the service through it at the
// speed of memory; the library itself always reads files.
std::unique_ptr<ProfileService> OpenProfileServiceOnBytes(std::string fileBytes);

}  // namespace vexmor

#endif
