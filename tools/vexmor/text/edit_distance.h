// How far apart two texts are, for "did you mean" suggestions.
#ifndef VEXMOR_TOOLS_EDIT_DISTANCE_H
#define VEXMOR_TOOLS_EDIT_DISTANCE_H

#include <cstddef>
#include <string>
#include <string_view>

namespace vexmor::tool {

// ASCII letters in lower case, other bytes as they are.
std::string Lower(std::string_view text);

// The number of single-byte insertions, deletions and substitutions that turn
// `a` into `b` (Levenshtein distance), bytes compared as they are.
std::size_t EditDistance(std::string_view a, std::string_view b);

}  // namespace vexmor::tool

#endif
