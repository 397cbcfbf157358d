// One character of UTF-8 text, for the parts that show a profile's bytes or
// read them as characters.
#ifndef VEXMOR_TOOLS_UTF8_CHARACTER_H
#define VEXMOR_TOOLS_UTF8_CHARACTER_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexmor::tool {

// The length of the well-formed UTF-8 character at `text[at]` (1 for ASCII),
// or 0 for a byte that starts none: overlong forms, surrogates and what lies
// beyond U+10FFFF are no characters. Its code point into `decoded` when asked for.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at, std::uint32_t* decoded = nullptr);

}  // namespace vexmor::tool

#endif
