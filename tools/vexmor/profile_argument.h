// Profile arguments: the library answers a missing file like an empty one, but
// a person who names a file that is not there wants to hear about it.
#ifndef VEXMOR_TOOLS_PROFILE_ARGUMENT_H
#define VEXMOR_TOOLS_PROFILE_ARGUMENT_H

#include <optional>
#include <string>

namespace vexmor::tool {

// True when `path` names a readable regular file; else says why on standard
// error and returns false.
bool CheckProfileReadable(const std::string& path);

// The bytes of the file at `path`, for reading it as the library does; else
// says why on standard error and returns nothing. A file too big for the
// library's own reader is refused as that reader refuses it.
std::optional<std::string> ReadProfileFile(const std::string& path);

}  // namespace vexmor::tool

#endif
