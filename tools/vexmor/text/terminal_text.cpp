#include "vexmor/text/terminal_text.h"

#include <cstdint>

#include "vexmor/text/character_width.h"
#include "vexmor/text/utf8_character.h"

namespace vexmor::tool {
namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

// The columns of the character at `safe[at]` and its length in bytes; a byte
// that is no UTF-8 (none is left in a TerminalSafe text) takes one column.
std::size_t NextCharacter(std::string_view safe, std::size_t at, std::size_t& columns) {
    std::uint32_t code = 0;
    const std::size_t length = Utf8CharacterLength(safe, at, &code);
    columns = length == 0 ? 1 : CharacterColumns(code);
    return length == 0 ? 1 : length;
}

// Whether the well-formed character of `length` bytes at `text[at]` is one a
// terminal acts on or reorders text by: C0, DEL, C1 (U+0080 to U+009F), and
// the bidirectional embeddings, overrides and isolates (U+202A to U+202E,
// U+2066 to U+2069), which would show a text in another order than it has.
bool IsControl(std::string_view text, std::size_t at, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (length == 1) return byte(0) < 0x20 || byte(0) == 0x7F;
    if (length == 2) return byte(0) == 0xC2 && byte(1) < 0xA0;
    if (length == 3 && byte(0) == 0xE2) {
        return (byte(1) == 0x80 && byte(2) >= 0xAA && byte(2) <= 0xAE) ||
               (byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9);
    }
    return false;
}

}  // namespace

std::string TerminalSafe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8CharacterLength(text, at);
        if (length == 0 || IsControl(text, at, length)) {
            const std::size_t count = length == 0 ? 1 : length;
            for (std::size_t i = 0; i < count; ++i) AppendEscaped(out, static_cast<unsigned char>(text[at + i]));
            at += count;
            continue;
        }
        out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

std::size_t ControlCharacterAt(std::string_view text, std::size_t at) {
    const std::size_t length = Utf8CharacterLength(text, at);
    return length != 0 && IsControl(text, at, length) ? length : 0;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const std::size_t length = Utf8CharacterLength(text, at);
        at += length == 0 ? 1 : length;
    }
    return count;
}

std::size_t DisplayWidth(std::string_view safe) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < safe.size();) {
        std::size_t columns = 0;
        at += NextCharacter(safe, at, columns);
        width += columns;
    }
    return width;
}

std::string FitColumns(std::string_view safe, std::size_t width, bool pad) {
    std::string out;
    if (DisplayWidth(safe) <= width) {
        out = safe;
    } else if (width > 0) {
        // Whole characters only, a combining mark with the one it marks, then
        // the mark of the cut; a wide character that would overhang is left out.
        std::size_t used = 0;
        std::size_t at = 0;
        while (at < safe.size()) {
            std::size_t columns = 0;
            const std::size_t length = NextCharacter(safe, at, columns);
            if (used + columns > width - 1) break;
            used += columns;
            at += length;
        }
        out = std::string(safe.substr(0, at)) + "~";
    }
    if (pad) {
        const std::size_t used = DisplayWidth(out);
        if (used < width) out.append(width - used, ' ');
    }
    return out;
}

}  // namespace vexmor::tool
