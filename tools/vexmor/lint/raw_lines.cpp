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
    // The library's blanks, but for the line ends, which end the line first.
    return IsProfileBlank(c) && c != '\n' && c != '\r';
}

void PlaceOnLine(Finding& finding, const RawLine& line, ProfileTextRange range) {
    const std::uint32_t lineEnd = line.start + static_cast<std::uint32_t>(line.text.size());
    const std::uint32_t begin = std::clamp(range.offset, line.start, lineEnd);
    const std::uint32_t end = std::clamp(range.offset + range.length, begin, lineEnd);
    finding.column = ColumnOf(line, begin);
    finding.endColumn = ColumnOf(line, end);
    finding.range = ProfileTextRange{begin, end - begin};
}

void ProfileLinter::AddAt(ProfileTextRange range, Rule rule, std::string message) {
    Finding& finding = findings_.emplace_back(RuleFinding(rule, image_.LineOfOffset(range.offset), std::move(message)));
    PlaceOnLine(finding, RawLineAt(image_.WholeText(), range.offset), range);
}

ProfileTextRange ProfileLinter::KeyRange(const ProfileEntry& entry) const {
    if (entry.name.length != 0) return entry.name;
    const RawLine line = RawLineAt(image_.WholeText(), entry.name.offset);
    return RangeOf(TrimProfileBlanks(line.text));
}

ProfileTextRange ProfileLinter::HeaderRange(const ProfileSection& section) const {
    // A header's line starts with its '[', after blanks; its name runs to the last ']'.
    const RawLine line = RawLineAt(image_.WholeText(), section.name.offset);
    const std::string_view trimmed = TrimProfileBlanks(line.text);
    const std::size_t open = std::min(line.text.find('['), line.text.size());
    const std::size_t close = line.text.rfind(']');
    const std::size_t end = close != std::string_view::npos && close > open
                                ? close + 1
                                : static_cast<std::size_t>(trimmed.data() - line.text.data()) + trimmed.size();
    return {line.start + static_cast<std::uint32_t>(open), static_cast<std::uint32_t>(std::max(end, open) - open)};
}

}  // namespace vexmor::tool::lint
