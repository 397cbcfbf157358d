// The answers to a client's questions about one version of a document, each
// from the library's own parse, linter and answers (Analysis).
#ifndef VEXMOR_TOOLS_LSP_FEATURES_H
#define VEXMOR_TOOLS_LSP_FEATURES_H

#include <string>
#include <string_view>

#include "vexmor/lsp/analysis.h"
#include "vexmor/lsp/json_rpc.h"

namespace vexmor::tool::lsp {

// The Diagnostic of one of the analysis's findings.
Json DiagnosticOf(const Analysis& analysis, const Finding& finding);
// The publishDiagnostics notification of the analysis's findings (it must be
// linted), as the text sent; with no analysis, the empty list that clears a
// document's.
std::string PublishDiagnosticsText(const std::string& uri, const Analysis* analysis);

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

// Profile text in a hover's Markdown, shown as the text it is.
std::string MarkdownText(std::string_view text);

}  // namespace vexmor::tool::lsp

#endif
