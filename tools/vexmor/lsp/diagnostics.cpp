// Diagnostics: vexmor check's findings, each over the range its check knew:
// the key, value, list entry, header or bytes it names.
#include <utility>

#include "vexmor/lsp/features.h"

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

// Where a finding's diagnostic starts and ends: the range its check knew; a
// finding on the profile as a whole marks the first line.
std::pair<Position, Position> DiagnosticRange(const Analysis& analysis, const Finding& finding) {
    if (finding.line == 0)
        return {analysis.PositionAt(0), analysis.PositionAt(analysis.Lines().LineEnd(analysis.Text(), 0))};
    return {analysis.PositionAt(finding.range.offset),
            analysis.PositionAt(std::size_t{finding.range.offset} + finding.range.length)};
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

// The one writer of a diagnostic, as the text sent.
void AppendDiagnostic(std::string& text, const Analysis& analysis, const Finding& finding) {
    const auto [start, end] = DiagnosticRange(analysis, finding);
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

// The analysis's diagnostics as a JSON array, after `text`, and `closing`.
// Written diagnostic by diagnostic: a tree of all of them would take many
// times the text's size.
void AppendDiagnostics(std::string& text, const Analysis& analysis, std::string_view closing) {
    // Room for all of them at once (a message with escapes may still grow it
    // once): growing by doubling would briefly hold the message one and a
    // half times over.
    std::size_t size = text.size() + closing.size() + 2;
    for (const Finding& finding : analysis.Findings()) {
        size += kDiagnosticFrame + finding.code.size() + finding.message.size();
    }
    text.reserve(size);
    text += '[';
    bool first = true;
    for (const Finding& finding : analysis.Findings()) {
        if (!first) text += ',';
        first = false;
        AppendDiagnostic(text, analysis, finding);
    }
    text += ']';
    text += closing;
}

}  // namespace

Json DiagnosticOf(const Analysis& analysis, const Finding& finding) {
    std::string text;
    AppendDiagnostic(text, analysis, finding);
    return Json::parse(text);
}

std::string PublishDiagnosticsText(const std::string& uri, const Analysis* analysis) {
    std::string text =
        R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":)" + MessageText(uri);
    if (analysis == nullptr) return text + R"(,"diagnostics":[]}})";
    text += R"(,"version":)" + std::to_string(analysis->Version()) + R"(,"diagnostics":)";
    AppendDiagnostics(text, *analysis, "}}");
    return text;
}

std::string DiagnosticReportText(const Json& id, const Analysis& analysis, const std::string& resultId) {
    std::string text = R"({"jsonrpc":"2.0","id":)" + MessageText(id) + R"(,"result":{"kind":"full","resultId":)";
    AppendJsonString(text, resultId);
    text += R"(,"items":)";
    AppendDiagnostics(text, analysis, "}}");
    return text;
}

}  // namespace vexmor::tool::lsp
