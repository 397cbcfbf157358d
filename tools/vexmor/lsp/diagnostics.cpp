// Diagnostics: vexmor check's findings, each on its line from its column to
// the end of the key, value, list entry or header it names.
#include <algorithm>
#include <tuple>
#include <utility>

#include "profile/reader/profile_syntax.h"
#include "vexmor/lsp/features.h"
#include "vexmor/lsp/profile_places.h"

namespace vexmor::tool::lsp {
namespace {

int SeverityNumber(Severity severity) {
    switch (severity) {
        case Severity::Error: return 1;
        case Severity::Warning: return 2;
        case Severity::Note: return 3;
    }
    return 1;
}

// The offset of a finding's 1-based column (in characters) on a line.
std::size_t ColumnOffset(std::string_view text, std::size_t lineStart, std::size_t lineEnd, std::uint32_t column) {
    std::size_t at = lineStart;
    for (std::uint32_t counted = 1; counted < column && at < lineEnd; ++counted) at += CharacterBytes(text, at);
    return std::min(at, lineEnd);
}

// The line's text without the blanks at its ends, as [begin, end).
std::pair<std::size_t, std::size_t> TrimmedLine(std::string_view text, std::size_t lineStart, std::size_t lineEnd) {
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    const std::string_view trimmed = TrimProfileBlanks(line);
    if (trimmed.empty()) return {lineStart, lineEnd};
    const std::size_t begin = lineStart + static_cast<std::size_t>(trimmed.data() - line.data());
    return {begin, begin + trimmed.size()};
}

// Where what starts at `begin` ends: its name, list entry, written value or
// header; a single character (a NUL byte, a control character, a ';') else.
std::size_t ExtentEnd(const Analysis& analysis, std::size_t begin, std::size_t lineStart, std::size_t lineEnd) {
    const std::string_view text = analysis.Text();
    const auto [first, last] = TrimmedLine(text, lineStart, lineEnd);
    // Blanks at the line's end: all of them.
    if (begin >= last) return lineEnd;
    const Place place = PlaceAt(analysis.Image(), analysis.Lines(), begin);
    if (place.kind == Place::Kind::Header) {
        const std::size_t close = text.substr(lineStart, lineEnd - lineStart).rfind(']');
        return close == std::string_view::npos || lineStart + close < begin ? last : lineStart + close + 1;
    }
    if (place.kind == Place::Kind::Key && begin == place.begin && place.end > place.begin) return place.end;
    if (place.kind == Place::Kind::Value && place.listEntry && begin == place.begin && place.end > place.begin) {
        return place.end;
    }
    const std::size_t equals = text.substr(lineStart, lineEnd - lineStart).find('=');
    if (equals != std::string_view::npos) {
        const auto [value, valueEnd] = TrimmedLine(text, lineStart + equals + 1, lineEnd);
        if (begin == value && valueEnd > value) return valueEnd;
    }
    if (begin == first) return last;
    return begin < lineEnd ? begin + CharacterBytes(text, begin) : lineEnd;
}

// Where a finding's diagnostic starts and ends.
std::pair<Position, Position> DiagnosticRange(const Analysis& analysis, const Finding& finding) {
    const std::string_view text = analysis.Text();
    const LineIndex& lines = analysis.Lines();
    std::size_t begin = 0;
    std::size_t end = 0;
    if (finding.line == 0) {
        // About the profile as a whole: the first line stands for it.
        end = lines.LineEnd(text, 0);
    } else {
        const std::size_t line = finding.line - 1;
        const std::size_t lineStart = lines.LineStart(line);
        const std::size_t lineEnd = lines.LineEnd(text, line);
        if (finding.column == 0) {
            std::tie(begin, end) = TrimmedLine(text, lineStart, lineEnd);
        } else {
            begin = ColumnOffset(text, lineStart, lineEnd, finding.column);
            end = ExtentEnd(analysis, begin, lineStart, lineEnd);
        }
    }
    return {analysis.PositionAt(begin), analysis.PositionAt(end)};
}

void AppendPosition(std::string& out, Position position) {
    out += R"({"line":)";
    out += std::to_string(position.line);
    out += R"(,"character":)";
    out += std::to_string(position.character);
    out += '}';
}

// A diagnostic's bytes besides its code and message, at most: the member
// names, quotes, the comma before it and the range's four numbers at ten
// digits each.
constexpr std::size_t kDiagnosticFrame = 176;

}  // namespace

Json DiagnosticOf(const Analysis& analysis, const Finding& finding) {
    const auto [start, end] = DiagnosticRange(analysis, finding);
    return {{"range", RangeJson(start, end)},
            {"severity", SeverityNumber(finding.severity)},
            {"code", finding.code},
            {"source", "vexmor"},
            {"message", finding.message}};
}

std::string PublishDiagnosticsText(const std::string& uri, const Analysis* analysis) {
    // Written diagnostic by diagnostic: a tree of all of them would take
    // many times the text's size.
    std::string text =
        R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":)" + MessageText(uri);
    if (analysis != nullptr) text += R"(,"version":)" + std::to_string(analysis->Version());
    text += R"(,"diagnostics":[)";
    if (analysis != nullptr) {
        // Room for all of them at once (a message with escapes may still
        // grow it once): growing by doubling would briefly hold the message
        // one and a half times over.
        std::size_t size = text.size();
        for (const Finding& finding : analysis->Findings()) {
            size += kDiagnosticFrame + finding.code.size() + finding.message.size();
        }
        text.reserve(size + 3);
        // The members of DiagnosticOf, written out: a large profile has many.
        bool first = true;
        for (const Finding& finding : analysis->Findings()) {
            if (!first) text += ',';
            first = false;
            const auto [start, end] = DiagnosticRange(*analysis, finding);
            text += R"({"range":{"start":)";
            AppendPosition(text, start);
            text += R"(,"end":)";
            AppendPosition(text, end);
            text += R"(},"severity":)";
            text += std::to_string(SeverityNumber(finding.severity));
            text += R"(,"code":)";
            AppendJsonString(text, finding.code);
            text += R"(,"source":"vexmor","message":)";
            AppendJsonString(text, finding.message);
            text += '}';
        }
    }
    text += "]}}";
    return text;
}

}  // namespace vexmor::tool::lsp
