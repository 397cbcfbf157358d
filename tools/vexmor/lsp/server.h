// The language server: reads the client's messages on one thread and answers
// them in order, while a worker lints each changed document once typing
// pauses. Requests are answered from the last analysis of the current text,
// never after the worker's; only a pull of diagnostics waits for its lint, and
// the worker answers it.
#ifndef VEXMOR_TOOLS_LSP_SERVER_H
#define VEXMOR_TOOLS_LSP_SERVER_H

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "vexmor/lsp/config_tracker.h"
#include "vexmor/lsp/document_store.h"
#include "vexmor/lsp/framing.h"
#include "vexmor/lsp/json_rpc.h"
#include "vexmor/lsp/work_progress.h"

namespace vexmor::tool::lsp {

inline constexpr std::chrono::milliseconds kDefaultDebounce{200};

class Server {
public:
    // A changed document is linted once typing has paused for `debounce`; a
    // first lint still running after `progressAfter` shows its progress.
    Server(int input, int output, std::chrono::milliseconds debounce,
           std::chrono::milliseconds progressAfter = kProgressDelay);
    // Serves until exit or the end of the input: 0 after shutdown and exit,
    // 1 otherwise (the client went away without them).
    int Run();

private:
    using Handler = Json (Server::*)(const Json& params);

    // The next frame, one read ahead already or a new one.
    Frame NextFrame();
    // Reads what the client has sent meanwhile, so that a request cancelled
    // before its turn is answered as cancelled.
    void ReadAhead();
    void Dispatch(const Json& message);
    void Request(const Json& id, const std::string& method, const Json& params);
    void Notify(const std::string& method, const Json& params);
    void Send(const Json& message);
    void LintLoop();
    // Lints one job, reporting its progress when it is the document's first.
    void Lint(const LintJob& job);

    Json Initialize(const Json& params);
    Json Shutdown(const Json& params);
    Json HoverRequest(const Json& params);
    Json CompletionRequest(const Json& params);
    Json DefinitionRequest(const Json& params);
    Json ReferencesRequest(const Json& params);
    Json PrepareRenameRequest(const Json& params);
    Json RenameRequest(const Json& params);
    Json SymbolsRequest(const Json& params);
    Json FoldingRequest(const Json& params);
    Json InlayHintRequest(const Json& params);
    Json CodeActionRequest(const Json& params);
    Json ShowCountryRequest(const Json& params);
    Json SemanticTokensRequest(const Json& params);
    Json SemanticTokensDeltaRequest(const Json& params);
    // Answered now, or by the lint worker once the current text is linted.
    void DiagnosticRequest(const Json& id, const Json& params);

    void DidOpen(const Json& params);
    void DidChange(const Json& params);
    void DidSave(const Json& params);
    void DidClose(const Json& params);
    void DidChangeWatchedFiles(const Json& params);
    void Cancel(const Json& params);
    void Initialized(const Json& params);

    FrameReader reader_;
    FrameWriter writer_;
    DocumentStore store_{PositionEncoding::Utf16};
    ConfigTracker configs_{[this](const std::string& text) { writer_.Write(text); }};
    WorkProgress progress_;
    std::chrono::milliseconds debounce_;
    // The semantic tokens last sent for each document, for a delta from them.
    struct SentTokens {
        std::string resultId;
        std::vector<std::uint32_t> data;
    };
    std::map<std::string, SentTokens> sentTokens_;
    std::uint64_t tokenResults_ = 0;
    std::deque<Frame> ahead_;
    std::set<std::string> cancelled_;  // request ids, as JSON text
    bool initialized_ = false;
    // Set at initialize, before any document is opened and linted.
    std::atomic<bool> publishes_ = true;  // the client takes published diagnostics
    std::atomic<bool> refreshesPulls_ = false;
    std::uint64_t refreshes_ = 0;  // the lint worker's
    bool shutDown_ = false;
    std::optional<int> exitStatus_;
};

}  // namespace vexmor::tool::lsp

#endif
