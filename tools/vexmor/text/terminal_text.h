// Profile text on its way to a terminal: a profile is anyone's bytes, and an
// escape sequence in an office name must not retitle the window or move the
// cursor, nor a bidirectional override show a number backwards. Control
// characters and bytes that are no UTF-8 are shown escaped; columns are
// counted as a terminal shows them (a CJK character takes two, a combining
// mark none) and cut between characters.
#ifndef VEXMOR_TOOLS_TERMINAL_TEXT_H
#define VEXMOR_TOOLS_TERMINAL_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace vexmor::tool {

// `text` with each control character (C0, DEL, C1 as U+0080 to U+009F), each
// bidirectional control (U+202A to U+202E, U+2066 to U+2069) and each byte
// that is not part of a well-formed UTF-8 character written byte by byte as
// \xNN (U+202E is \xe2\x80\xae); all else as it is.
std::string TerminalSafe(std::string_view text);

// The length in bytes of the well-formed character at `text[at]` when it is
// one of the control characters that TerminalSafe escapes; else 0.
std::size_t ControlCharacterAt(std::string_view text, std::size_t at);

// The characters of `text`: well-formed UTF-8 characters, and each byte that
// is part of none, one each.
std::size_t CharacterCount(std::string_view text);

// The columns a TerminalSafe text takes on a terminal: CharacterColumns of
// each character.
std::size_t DisplayWidth(std::string_view safe);

// A TerminalSafe text cut to `width` columns, ending in '~' when cut (one
// column short of it when a wide character would overhang), and padded with
// blanks to `width` when `pad`.
std::string FitColumns(std::string_view safe, std::size_t width, bool pad);

}  // namespace vexmor::tool

#endif
