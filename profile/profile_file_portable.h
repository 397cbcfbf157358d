// How the portable profile service reads a profile file.
#ifndef VEXMOR_PROFILE_PROFILE_FILE_PORTABLE_H
#define VEXMOR_PROFILE_PROFILE_FILE_PORTABLE_H

#include <optional>
#include <string>

namespace vexmor {

// The bytes of the regular file at `path`, read as the service reads a
// profile: all of them from one version of a file that someone rewrites
// meanwhile. Nothing when the path names no readable regular file or one
// larger than kMaxProfileFileBytes. May throw std::bad_alloc.
std::optional<std::string> ReadRegularProfileFile(const std::string& path);

}  // namespace vexmor

#endif
