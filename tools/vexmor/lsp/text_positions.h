// Positions as a client counts them: a line, and a character on it in UTF-16
// code units or, when the client offers it, in UTF-8 bytes. Lines end at
// CR LF, a lone CR or a lone LF, as the profile's parse counts them.
#ifndef VEXMOR_TOOLS_LSP_TEXT_POSITIONS_H
#define VEXMOR_TOOLS_LSP_TEXT_POSITIONS_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vexmor::tool::lsp {

enum class PositionEncoding { Utf16, Utf8 };

struct Position {
    std::uint32_t line = 0;
    std::uint32_t character = 0;
    friend bool operator==(const Position&, const Position&) = default;
};

// Where each line of a text starts, made once per version of the text.
class LineIndex {
public:
    LineIndex() = default;
    explicit LineIndex(std::string_view text);

    std::size_t LineCount() const { return starts_.size(); }
    // The byte offset of line `line`'s first byte; the text's end past the last line.
    std::size_t LineStart(std::size_t line) const;
    // Where line `line`'s text ends, before its line end.
    std::size_t LineEnd(std::string_view text, std::size_t line) const;
    // The 0-based line on which byte `offset` stands.
    std::size_t LineOf(std::size_t offset) const;

private:
    std::vector<std::size_t> starts_{0};
};

// The byte offset of a client's position, clamped: a line past the last is
// the text's end, a character past its line's end is that end, and one inside
// a character (half of a surrogate pair) is that character's start.
std::size_t OffsetOf(std::string_view text, const LineIndex& lines, Position position, PositionEncoding encoding);

// The position of byte `offset` (clamped to the text), counted in `encoding`.
Position PositionOf(std::string_view text, const LineIndex& lines, std::size_t offset, PositionEncoding encoding);

// The code units that the bytes `text` take in `encoding`: UTF-16 counts two
// for a character of four bytes, one for any other character and for each
// byte that is part of none.
std::uint32_t CodeUnits(std::string_view text, PositionEncoding encoding);

// The length of the character at text[at]: a well-formed UTF-8 character's
// bytes, else 1.
std::size_t CharacterBytes(std::string_view text, std::size_t at);

}  // namespace vexmor::tool::lsp

#endif
