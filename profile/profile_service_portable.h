// What the portable profile service offers beyond the platform seam.
#ifndef VEXMOR_PROFILE_PROFILE_SERVICE_PORTABLE_H
#define VEXMOR_PROFILE_PROFILE_SERVICE_PORTABLE_H

#include <memory>
#include <optional>
#include <string>

#include "profile/profile_file_portable.h"
#include "profile/profile_image_portable.h"
#include "profile/profile_service.h"

namespace vexmor {

// The service over a profile file's bytes already in memory: every answer is
// the one OpenProfileService gives for a regular file holding those bytes,
// and no file is touched. The fuzzers drive the service through it at the
// speed of memory; the library itself always reads files.
std::unique_ptr<ProfileService> OpenProfileServiceOnBytes(std::string fileBytes);

// The service over an image already parsed, which it shares: a tool that
// checks a file's text and asks what the library answers reads and parses
// the file once. A null image answers as a missing file.
std::unique_ptr<ProfileService> OpenProfileServiceOnImage(std::shared_ptr<const ProfileImage> image);

// The image that `service` answers from, read on this first request if it was
// not yet; null for a missing file and for a service of another kind. Readers
// that walk a whole section (the offices) take the entries from it directly.
// May throw std::bad_alloc while the file is read.
const ProfileImage* ImageOf(ProfileService& service);

}  // namespace vexmor

#endif
