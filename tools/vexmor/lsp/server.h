// The language server: reads the client's messages on one thread and answers
// them in order, while a worker lints each changed document once typing pauses.
#ifndef VEXMOR_TOOLS_LSP_SERVER_H
#define VEXMOR_TOOLS_LSP_SERVER_H

#include <chrono>
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "vexmor/lsp/config_tracker.h"
#include "vexmor/lsp/document_store.h"
#include "vexmor/lsp/framing.h"
#include "vexmor/lsp/json_rpc.h"

namespace vexmor::tool::lsp {

inline constexpr std::chrono::milliseconds kDefaultDebounce{200};

class Server {
public:
    Server(int input, int output, std::chrono::milliseconds debounce);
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

    void DidOpen(const Json& params);
    void DidChange(const Json& params);
    void DidSave(const Json& params);
    void DidClose(const Json& params);
    void DidChangeWatchedFiles(const Json& params);
    void Cancel(const Json& params);

    FrameReader reader_;
    FrameWriter writer_;
    DocumentStore store_{PositionEncoding::Utf16};
    ConfigTracker configs_{[this](const std::string& text) { writer_.Write(text); }};
    std::chrono::milliseconds debounce_;
    std::deque<Frame> ahead_;
    std::set<std::string> cancelled_;  // request ids, as JSON text
    bool initialized_ = false;
    bool shutDown_ = false;
    std::optional<int> exitStatus_;
};

}  // namespace vexmor::tool::lsp

#endif
