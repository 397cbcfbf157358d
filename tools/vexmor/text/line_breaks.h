// Where a line of profile text ends: at CR or LF, as the parse splits lines.
#pragma once

#include <cstddef>
#include <string_view>

namespace vexmor::tool {

// The first CR or LF at or after `from`, or npos. find_first_of("\r\n")
// makes a call per byte, which was a sixth of a lint of a large profile.
std::size_t FindLineBreak(std::string_view text, std::size_t from = 0);

// The start of the line that holds `offset`: just after the last CR or LF before it.
std::size_t LineStartOf(std::string_view text, std::size_t offset);

}  // namespace vexmor::tool
