// Profile arguments: the library answers a missing file like an empty one, but
// a person who names a file that is not there wants to hear about it.
#ifndef VEXMOR_TOOLS_PROFILE_ARGUMENT_H
#define VEXMOR_TOOLS_PROFILE_ARGUMENT_H

#include <string>

namespace vexmor::tool {

// True when `path` names a readable regular file; else says why on standard
// error and returns false.
bool CheckProfileReadable(const std::string& path);

}  // namespace vexmor::tool

#endif
