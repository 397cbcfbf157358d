// How many terminal columns a character takes, as wcwidth counts them, from a
// table of our own: the library never lays out text, only the tool does.
#ifndef VEXMOR_TOOLS_TEXT_CHARACTER_WIDTH_H
#define VEXMOR_TOOLS_TEXT_CHARACTER_WIDTH_H

#include <cstddef>
#include <cstdint>

namespace vexmor::tool {

// 2 for an East Asian Wide or Fullwidth character (CJK, Hangul, kana,
// fullwidth forms, most emoji), 0 for a combining mark, a format character or
// a Hangul medial vowel or final consonant, 1 for any other.
std::size_t CharacterColumns(std::uint32_t codePoint);

}  // namespace vexmor::tool

#endif
