// The file's own text of a line: what the author wrote, beyond the NUL byte,
// the blanks and the quotes at which the parse stops or which it drops.
#include "vexmor/lint/linter.h"

#include <algorithm>

#include "vexmor/text/line_breaks.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool::lint {

RawLine RawLineAt(std::string_view wholeText, std::uint32_t offset) {
    // Lines end at CR or LF, as the parse splits them.
    const std::size_t start = LineStartOf(wholeText, offset);
    const std::size_t end = std::min(FindLineBreak(wholeText, offset), wholeText.size());
    return RawLine{wholeText.substr(start, end - start), static_cast<std::uint32_t>(start)};
}

std::uint32_t ColumnOf(const RawLine& line, std::uint32_t offset) {
    return static_cast<std::uint32_t>(CharacterCount(line.text.substr(0, offset - line.start))) + 1;
}

std::string_view WrittenValue(const RawLine& line) {
    const std::size_t equals = line.text.find('=');
    if (equals == std::string_view::npos) return {};
    return TrimProfileBlanks(line.text.substr(equals + 1));
}

std::vector<RawLine> RawLines(std::string_view wholeText) {
    std::vector<RawLine> lines;
    std::size_t start = 0;
    while (start < wholeText.size()) {
        const std::size_t end = std::min(FindLineBreak(wholeText, start), wholeText.size());
        lines.push_back(RawLine{wholeText.substr(start, end - start), static_cast<std::uint32_t>(start)});
        start = end + (wholeText.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

std::string_view LineEndOf(std::string_view wholeText) {
    const std::size_t end = FindLineBreak(wholeText);
    if (end == std::string_view::npos || wholeText[end] == '\n') return "\n";
    return wholeText.substr(end, 2) == "\r\n" ? "\r\n" : "\r";
}

bool IsLineBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::uint32_t ProfileLinter::HeaderColumn(const ProfileSection& section) const {
    if (Line(section) == 0) return 0;
    // A header's line starts with its '[', after blanks.
    const RawLine line = RawLineAt(image_.WholeText(), section.name.offset);
    const std::size_t open = line.text.find('[');
    return ColumnOf(line, line.start + static_cast<std::uint32_t>(open == std::string_view::npos ? 0 : open));
}

}  // namespace vexmor::tool::lint
