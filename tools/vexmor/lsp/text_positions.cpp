#include "vexmor/lsp/text_positions.h"

#include <algorithm>

#include "vexmor/text/line_breaks.h"

namespace vexmor::tool::lsp {

LineIndex::LineIndex(std::string_view text) {
    for (std::size_t at = FindLineBreak(text); at != std::string_view::npos; at = FindLineBreak(text, at)) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        starts_.push_back(++at);
    }
}

std::size_t LineIndex::LineStart(std::size_t line) const {
    return line < starts_.size() ? starts_[line] : starts_.back();
}

std::size_t LineIndex::LineEnd(std::string_view text, std::size_t line) const {
    if (line + 1 >= starts_.size()) return text.size();
    std::size_t end = starts_[line + 1] - 1;
    if (end > starts_[line] && text[end] == '\n' && text[end - 1] == '\r') --end;
    return end;
}

std::size_t LineIndex::LineOf(std::size_t offset) const {
    return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin()) - 1;
}

std::size_t CharacterBytes(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 1;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 1;
    }
    if (at + length > text.size()) return 1;
    if (byte(at + 1) < low || byte(at + 1) > high) return 1;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 1;
    }
    return length;
}

std::uint32_t CodeUnits(std::string_view text, PositionEncoding encoding) {
    if (encoding == PositionEncoding::Utf8) return static_cast<std::uint32_t>(text.size());
    std::uint32_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterBytes(text, at);
        units += length == 4 ? 2 : 1;
        at += length;
    }
    return units;
}

std::size_t OffsetOf(std::string_view text, const LineIndex& lines, Position position, PositionEncoding encoding) {
    if (position.line >= lines.LineCount()) return text.size();
    const std::size_t start = lines.LineStart(position.line);
    const std::size_t end = lines.LineEnd(text, position.line);
    std::size_t at = start;
    std::uint32_t units = 0;
    while (at < end) {
        const std::size_t length = CharacterBytes(text, at);
        const std::uint32_t width =
            encoding == PositionEncoding::Utf8 ? static_cast<std::uint32_t>(length) : (length == 4 ? 2u : 1u);
        if (units + width > position.character) break;
        units += width;
        at += length;
    }
    return std::min(at, end);
}

Position PositionOf(std::string_view text, const LineIndex& lines, std::size_t offset, PositionEncoding encoding) {
    offset = std::min(offset, text.size());
    const std::size_t line = lines.LineOf(offset);
    const std::size_t start = lines.LineStart(line);
    // An offset inside a CR LF stands at its line's end.
    const std::size_t end = std::min(offset, lines.LineEnd(text, line));
    return Position{static_cast<std::uint32_t>(line), CodeUnits(text.substr(start, end - start), encoding)};
}

}  // namespace vexmor::tool::lsp
