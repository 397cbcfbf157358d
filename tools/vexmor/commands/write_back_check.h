// Whether --fix may write a mended profile back over the file a path names:
// the new file renamed over it would override a file its owner made
// read-only, and would leave every other name of the file (a hard link) with
// the old text.
#ifndef VEXMOR_TOOLS_COMMANDS_WRITE_BACK_CHECK_H
#define VEXMOR_TOOLS_COMMANDS_WRITE_BACK_CHECK_H

#include <cstddef>
#include <string>

namespace vexmor::tool {

// Why the profile at `path` must not be replaced by its mended copy, as a
// message goes on after the file's name; "" when it may be, or when the file
// cannot be asked (the write itself then says why).
std::string WhyNotWriteBackFile(const std::string& path);

// The reason for a file with `others` names besides the one given.
std::string HardLinkRefusal(std::size_t others);

}  // namespace vexmor::tool

#endif
