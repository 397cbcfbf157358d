// The answers to a client's questions about one version of a document, each
// from the library's own parse, linter and answers (Analysis).
#ifndef VEXMOR_TOOLS_LSP_FEATURES_H
#define VEXMOR_TOOLS_LSP_FEATURES_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/lsp/analysis.h"
#include "vexmor/lsp/json_rpc.h"

namespace vexmor::tool::lsp {

// The Diagnostic of one of the analysis's findings.
Json DiagnosticOf(const Analysis& analysis, const Finding& finding);
// The publishDiagnostics notification of the analysis's findings (it must be
// linted), as the text sent; with no analysis, the empty list that clears a
// document's.
std::string PublishDiagnosticsText(const std::string& uri, const Analysis* analysis);
// The answer to textDocument/diagnostic request `id`: a full report of the
// (linted) analysis's findings, named `resultId`, as the text sent.
std::string DiagnosticReportText(const Json& id, const Analysis& analysis, const std::string& resultId);

Json Hover(const Analysis& analysis, Position position);
Json Completion(const Analysis& analysis, Position position);

// Between an office's listing in [Offices] and its section.
Json Definition(const Analysis& analysis, Position position, const std::string& uri);
Json References(const Analysis& analysis, Position position, bool includeDeclaration, const std::string& uri);
Json PrepareRename(const Analysis& analysis, Position position);
// Throws RpcError when the position names no office or the name cannot be one.
Json Rename(const Analysis& analysis, Position position, const std::string& newName, const std::string& uri);

Json DocumentSymbols(const Analysis& analysis);
Json FoldingRanges(const Analysis& analysis);
Json InlayHints(const Analysis& analysis, Range range);

// Quick fixes for the findings whose line is within `range` (it must be linted).
Json CodeActions(const Analysis& analysis, Range range, const std::string& uri);

// What `vexmor show --json` prints for `country` (an identifier or a name)
// under the document's text; throws RpcError for no country.
Json ShowCountry(const Analysis& analysis, const Json& country, const std::string& uri);

// Semantic tokens, each type's number its index in the legend's tokenTypes:
// a section's name, an office key that the library reads, a key of an office
// section that is no office key, a country identifier (or 0) in a country
// list the library reads, a Number key's value, an address's "@…@" placeholder.
enum class SemanticTokenType : std::uint32_t { Section, Key, UnknownKey, Country, Number, Placeholder };
struct SemanticToken {
    std::size_t begin = 0;  // [begin, end) of the parsed text, on one line
    std::size_t end = 0;
    SemanticTokenType type = SemanticTokenType::Section;
};
Json SemanticTokensLegend();
// The tokens of the model's profile, in text order and without overlaps.
std::vector<SemanticToken> SemanticTokensOf(const model::ProfileModel& model);
// The protocol's numbers for them: per token, its line and start relative to
// the token before, its length (in the analysis's position encoding), its
// type and no modifiers.
std::vector<std::uint32_t> EncodeSemanticTokens(const Analysis& analysis, const std::vector<SemanticToken>& tokens);
// The one edit that makes `before` into `after`, in whole tokens; none when
// they are the same.
struct SemanticTokensEdit {
    std::uint32_t start = 0;
    std::uint32_t deleteCount = 0;
    std::vector<std::uint32_t> data;
};
std::optional<SemanticTokensEdit> SemanticTokensDelta(const std::vector<std::uint32_t>& before,
                                                      const std::vector<std::uint32_t>& after);

// Profile text in a hover's Markdown, shown as the text it is.
std::string MarkdownText(std::string_view text);

}  // namespace vexmor::tool::lsp

#endif
