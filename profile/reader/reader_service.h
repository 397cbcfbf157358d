// Our own reader's profile service, which the Linux build's profile service
// is, and what it offers beyond the platform seam. Its whole-section reads
// (ProfileService::VisitKeyNames, ReadKeys) walk its image of the file, and
// the texts they hand out last as long as the service.
#ifndef VEXMOR_PROFILE_READER_READER_SERVICE_H
#define VEXMOR_PROFILE_READER_READER_SERVICE_H

#include <memory>
#include <optional>
#include <string>

#include "profile/profile_service.h"
#include "profile/reader/profile_file.h"
#include "profile/reader/profile_image.h"

namespace vexmor {

// The service for the file at `path`: OpenProfileService of the Linux build.
std::unique_ptr<ProfileService> OpenReaderService(std::string path);

// The service over a profile file's bytes already in memory: every answer is
// the one OpenProfileService gives for a regular file holding those bytes,
// and no file is touched. The fuzzers drive the service through it at the
// speed of memory; the library itself always reads files.
std::unique_ptr<ProfileService> OpenProfileServiceOnBytes(std::string fileBytes);

// The service over an image already parsed, which it shares: a tool that
// checks a file's text and asks what the library answers reads and parses
// the file once. A null image answers as a missing file.
std::unique_ptr<ProfileService> OpenProfileServiceOnImage(std::shared_ptr<const ProfileImage> image);

}  // namespace vexmor

#endif
