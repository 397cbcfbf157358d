#include "vexmor/lsp/server.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <thread>

#include "vexmor/config/check_paths.h"
#include "vexmor/lint/rules.h"
#include "vexmor/lsp/features.h"
#include "vexmor/lsp/file_uris.h"
#include "vexmor/text/terminal_text.h"
#include "vexmor_build_config.h"

namespace vexmor::tool::lsp {
namespace {

// Logs go to standard error: standard output carries the protocol alone.
void Log(const std::string& message) {
    std::cerr << "vexmor lsp: " << TerminalSafe(message) << '\n';
}

// Cancellations are small; a large body is never parsed twice to look for one.
constexpr std::size_t kLargestCancel = 1024;

// ServerCancelled: the server gave up a request it may give up (a pull).
constexpr int kServerCancelled = -32802;

Json Capabilities(PositionEncoding encoding) {
    return {
        {"positionEncoding", encoding == PositionEncoding::Utf8 ? "utf-8" : "utf-16"},
        {"textDocumentSync", {{"openClose", true}, {"change", 2}, {"save", {{"includeText", false}}}}},
        {"hoverProvider", true},
        {"completionProvider", {{"triggerCharacters", {"[", "|", "="}}, {"resolveProvider", false}}},
        {"definitionProvider", true},
        {"referencesProvider", true},
        {"renameProvider", {{"prepareProvider", true}}},
        {"documentSymbolProvider", true},
        {"foldingRangeProvider", true},
        {"inlayHintProvider", true},
        {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
        // Findings depend on vexmor.toml too; each document is pulled alone.
        {"diagnosticProvider",
         {{"identifier", "vexmor"}, {"interFileDependencies", true}, {"workspaceDiagnostics", false}}},
        {"semanticTokensProvider", {{"legend", SemanticTokensLegend()}, {"full", {{"delta", true}}}, {"range", false}}},
    };
}

// The client's capability at `path` under initialize's capabilities, or null.
const Json* Capability(const Json& params, std::initializer_list<const char*> path) {
    const Json* at = OptionalMember(params, "capabilities");
    for (const char* name : path) {
        if (at == nullptr || !at->is_object()) return nullptr;
        at = OptionalMember(*at, name);
    }
    return at;
}

bool CapabilityIsTrue(const Json& params, std::initializer_list<const char*> path) {
    const Json* capability = Capability(params, path);
    return capability != nullptr && capability->is_boolean() && capability->get<bool>();
}

// Whether the client shows server-initiated progress (window.workDoneProgress).
bool ShowsProgress(const Json& params) {
    return CapabilityIsTrue(params, {"window", "workDoneProgress"});
}

// Whether the client pulls diagnostics itself (textDocument.diagnostic):
// published ones would show beside them a second time.
bool PullsDiagnostics(const Json& params) {
    const Json* pull = Capability(params, {"textDocument", "diagnostic"});
    return pull != nullptr && pull->is_object();
}

// The name a progress title gives a document: its file's, else its URI's last part.
std::string DocumentName(const std::string& uri) {
    if (const std::optional<std::filesystem::path> path = FilePathOf(uri)) return Utf8Of(path->filename());
    const std::size_t slash = uri.find_last_of('/');
    return slash == std::string::npos || slash + 1 == uri.size() ? uri : uri.substr(slash + 1);
}

// The error that answers a pull the server will not answer with a report.
std::string ServerCancelledText(const Json& id, const std::string& message) {
    return MessageText(
        {{"jsonrpc", "2.0"},
         {"id", id},
         {"error", {{"code", kServerCancelled}, {"message", message}, {"data", {{"retriggerRequest", false}}}}}});
}

// Whether the client offers UTF-8 positions (general.positionEncodings).
bool OffersUtf8(const Json& params) {
    const Json* capabilities = OptionalMember(params, "capabilities");
    if (capabilities == nullptr || !capabilities->is_object()) return false;
    const Json* general = OptionalMember(*capabilities, "general");
    if (general == nullptr || !general->is_object()) return false;
    const Json* encodings = OptionalMember(*general, "positionEncodings");
    if (encodings == nullptr || !encodings->is_array()) return false;
    for (const Json& encoding : *encodings) {
        if (encoding == "utf-8") return true;
    }
    return false;
}

std::int64_t VersionOf(const Json& document) {
    const Json& version = Member(document, "version");
    if (!version.is_number_integer()) throw RpcError(ErrorCode::InvalidParams, "\"version\" is not an integer");
    return version.get<std::int64_t>();
}

}  // namespace

Server::Server(int input, int output, std::chrono::milliseconds debounce, std::chrono::milliseconds progressAfter)
    : reader_(input),
      writer_(output),
      progress_([this](const std::string& text) { writer_.Write(text); }, progressAfter),
      debounce_(debounce) {}

int Server::Run() {
    std::thread worker([this] { LintLoop(); });
    while (!exitStatus_) {
        Frame frame = NextFrame();
        switch (frame.kind) {
            case Frame::Kind::End:
                // The client is gone: without shutdown and exit, a failure.
                exitStatus_ = 1;
                break;
            case Frame::Kind::BadHeader:
            case Frame::Kind::TooLarge:
                Log(frame.problem);
                Send(ErrorResponse(nullptr, ErrorCode::InvalidRequest, frame.problem));
                break;
            case Frame::Kind::Message: {
                Json message;
                try {
                    message = Json::parse(frame.body);
                } catch (const Json::parse_error& error) {
                    Send(ErrorResponse(nullptr, ErrorCode::ParseError, std::string("no JSON: ") + error.what()));
                    break;
                }
                Dispatch(message);
                break;
            }
        }
        if (writer_.Broken()) {
            Log(std::string("the client closed its end: ") + std::strerror(writer_.Errno()));
            exitStatus_ = 1;
        }
    }
    store_.Stop();
    progress_.Stop();
    worker.join();
    return *exitStatus_;
}

Frame Server::NextFrame() {
    if (ahead_.empty()) return reader_.Next();
    Frame frame = std::move(ahead_.front());
    ahead_.pop_front();
    return frame;
}

void Server::ReadAhead() {
    while (reader_.HasMoreWaiting()) {
        ahead_.push_back(reader_.Next());
        const Frame& frame = ahead_.back();
        if (frame.kind != Frame::Kind::Message || frame.body.size() > kLargestCancel) continue;
        const Json message = Json::parse(frame.body, nullptr, false);
        if (message.is_object() && message.value("method", Json()) == "$/cancelRequest" && message.contains("params") &&
            message["params"].is_object() && message["params"].contains("id")) {
            cancelled_.insert(message["params"]["id"].dump());
        }
    }
}

void Server::Send(const Json& message) {
    writer_.Write(MessageText(message));
}

void Server::Dispatch(const Json& message) {
    if (!message.is_object()) {
        Send(ErrorResponse(nullptr, ErrorCode::InvalidRequest, "a message is a JSON object"));
        return;
    }
    const auto id = message.find("id");
    const auto method = message.find("method");
    if (method == message.end()) {
        // A response to a request of ours: only a progress token's is
        // awaited; a refresh's needs nothing.
        if (id != message.end() && (message.contains("result") || message.contains("error"))) {
            progress_.Answered(*id, !message.contains("error"));
            return;
        }
        Send(ErrorResponse(id == message.end() ? Json(nullptr) : *id, ErrorCode::InvalidRequest,
                           "a message without a method"));
        return;
    }
    if (id != message.end() && !id->is_string() && !id->is_number_integer()) {
        Send(ErrorResponse(nullptr, ErrorCode::InvalidRequest, "a request's id is a number or a string"));
        return;
    }
    if (!method->is_string()) {
        if (id != message.end()) Send(ErrorResponse(*id, ErrorCode::InvalidRequest, "\"method\" is not a string"));
        return;
    }
    const auto params = message.find("params");
    // Some clients write "params": null for a method that takes none (shutdown).
    const Json& given = params == message.end() || params->is_null() ? Json::object() : *params;
    if (id == message.end()) {
        Notify(method->get<std::string>(), given);
    } else {
        Request(*id, method->get<std::string>(), given);
    }
}

void Server::Request(const Json& id, const std::string& method, const Json& params) {
    static const std::map<std::string, Handler> kHandlers = {
        {"initialize", &Server::Initialize},
        {"shutdown", &Server::Shutdown},
        {"textDocument/hover", &Server::HoverRequest},
        {"textDocument/completion", &Server::CompletionRequest},
        {"textDocument/definition", &Server::DefinitionRequest},
        {"textDocument/references", &Server::ReferencesRequest},
        {"textDocument/prepareRename", &Server::PrepareRenameRequest},
        {"textDocument/rename", &Server::RenameRequest},
        {"textDocument/documentSymbol", &Server::SymbolsRequest},
        {"textDocument/foldingRange", &Server::FoldingRequest},
        {"textDocument/inlayHint", &Server::InlayHintRequest},
        {"textDocument/codeAction", &Server::CodeActionRequest},
        {"vexmor/showCountry", &Server::ShowCountryRequest},
        {"textDocument/semanticTokens/full", &Server::SemanticTokensRequest},
        {"textDocument/semanticTokens/full/delta", &Server::SemanticTokensDeltaRequest},
    };
    ReadAhead();
    if (cancelled_.erase(id.dump()) != 0) {
        Send(ErrorResponse(id, ErrorCode::RequestCancelled, "cancelled before it was answered"));
        return;
    }
    if (!initialized_ && method != "initialize") {
        Send(ErrorResponse(id, ErrorCode::ServerNotInitialized, "the server is not initialized yet"));
        return;
    }
    if (shutDown_) {
        Send(ErrorResponse(id, ErrorCode::InvalidRequest, "the server was shut down: only exit is left"));
        return;
    }
    const auto handler = kHandlers.find(method);
    const bool pull = method == "textDocument/diagnostic";
    if (handler == kHandlers.end() && !pull) {
        Send(ErrorResponse(id, ErrorCode::MethodNotFound, "no method " + method));
        return;
    }
    try {
        if (!params.is_object()) throw RpcError(ErrorCode::InvalidParams, "params are not an object");
        if (pull) {
            DiagnosticRequest(id, params);
        } else {
            Send(Response(id, (this->*handler->second)(params)));
        }
    } catch (const RpcError& error) {
        Send(ErrorResponse(id, error.Code(), error.what()));
    } catch (const Json::exception& error) {
        Send(ErrorResponse(id, ErrorCode::InvalidParams, error.what()));
    } catch (const std::exception& error) {
        Log(method + ": " + error.what());
        Send(ErrorResponse(id, ErrorCode::InternalError, error.what()));
    }
}

void Server::Notify(const std::string& method, const Json& params) {
    using Notification = void (Server::*)(const Json& params);
    static const std::map<std::string, Notification> kNotifications = {
        {"textDocument/didOpen", &Server::DidOpen},
        {"textDocument/didChange", &Server::DidChange},
        {"textDocument/didSave", &Server::DidSave},
        {"textDocument/didClose", &Server::DidClose},
        {"workspace/didChangeWatchedFiles", &Server::DidChangeWatchedFiles},
        {"$/cancelRequest", &Server::Cancel},
        {"initialized", &Server::Initialized},
    };
    if (method == "exit") {
        exitStatus_ = shutDown_ ? 0 : 1;
        return;
    }
    if (!initialized_ || shutDown_) return;
    const auto handler = kNotifications.find(method);
    // Unknown notifications ("$/setTrace", ...) need nothing.
    if (handler == kNotifications.end()) return;
    try {
        if (!params.is_object()) throw RpcError(ErrorCode::InvalidParams, "params are not an object");
        (this->*handler->second)(params);
    } catch (const std::exception& error) {
        // A notification has no answer: the log says what was wrong with it.
        Log(method + ": " + error.what());
    }
}

void Server::LintLoop() {
    while (const std::optional<LintJob> job = store_.NextJob()) Lint(*job);
}

void Server::Lint(const LintJob& job) {
    // Only a document's first analysis is shown: later ones come while its
    // author types, and its diagnostics are on screen meanwhile.
    const bool shown = job.first;
    if (shown) progress_.Start("Checking " + DocumentName(job.uri), "reading the profile");
    try {
        // Its vexmor.toml as it is on disk now, read again when it changed.
        const ConfigTracker::Rules rules = configs_.For(job.uri, store_.Encoding());
        if (rules.changed) store_.LintAllSoon(job.uri);
        auto analysis = std::make_shared<Analysis>(*job.text, job.version, store_.Encoding());
        if (shown) progress_.Report("checking the rules");
        if (!analysis->Lint(rules.selection, job.stop.get(), job.memo.get())) {
            store_.Finish(job, nullptr, {});
            if (shown) progress_.End("stopped: the document changed");
            return;
        }
        const std::size_t findings = analysis->Findings().size();
        const std::string published = PublishDiagnosticsText(job.uri, analysis.get());
        // The waiting pulls are answered here, before the analysis is handed
        // to the thread that answers requests.
        store_.Finish(job, analysis, [&](const std::string& resultId, const std::vector<Json>& pulls) {
            if (publishes_) writer_.Write(published);
            for (const Json& id : pulls) writer_.Write(DiagnosticReportText(id, *analysis, resultId));
            // The same text linted again (its vexmor.toml changed): a client
            // that pulls learns of it by pulling again.
            if (job.again && refreshesPulls_) {
                writer_.Write(MessageText({{"jsonrpc", "2.0"},
                                           {"id", "vexmor-refresh-" + std::to_string(++refreshes_)},
                                           {"method", "workspace/diagnostic/refresh"}}));
            }
        });
        if (shown) progress_.End(findings == 1 ? "1 finding" : std::to_string(findings) + " findings");
    } catch (const std::exception& error) {
        Log("linting " + job.uri + ": " + error.what());
        const std::string why = std::string("linting the document failed: ") + error.what();
        store_.Fail(job, [&](const std::vector<Json>& pulls) {
            for (const Json& id : pulls) writer_.Write(MessageText(ErrorResponse(id, ErrorCode::InternalError, why)));
        });
        if (shown) progress_.End("failed");
    }
}

Json Server::Initialize(const Json& params) {
    if (initialized_) throw RpcError(ErrorCode::InvalidRequest, "the server is initialized already");
    const PositionEncoding encoding = OffersUtf8(params) ? PositionEncoding::Utf8 : PositionEncoding::Utf16;
    store_.SetEncoding(encoding);
    if (ShowsProgress(params)) progress_.Enable();
    publishes_ = !PullsDiagnostics(params);
    refreshesPulls_ = !publishes_ && CapabilityIsTrue(params, {"workspace", "diagnostics", "refreshSupport"});
    initialized_ = true;
    return {{"capabilities", Capabilities(encoding)},
            {"serverInfo", {{"name", "vexmor"}, {"version", VEXMOR_VERSION}}}};
}

// A build without the number checker says so once, as vexmor check does, so
// that an author does not take the missing number findings for a pass.
void Server::Initialized(const Json&) {
    const std::vector<std::string_view> unavailable = UnavailableRuleCodes();
    if (unavailable.empty()) return;
    Send(Notification("window/showMessage", {{"type", 3}, {"message", "vexmor: " + UnavailableNote(unavailable)}}));
}

Json Server::Shutdown(const Json&) {
    shutDown_ = true;
    return nullptr;
}

Json Server::HoverRequest(const Json& params) {
    return Hover(*store_.Current(DocumentUri(params)), PositionMember(params, "position"));
}

Json Server::CompletionRequest(const Json& params) {
    return Completion(*store_.Current(DocumentUri(params)), PositionMember(params, "position"));
}

Json Server::DefinitionRequest(const Json& params) {
    const std::string& uri = DocumentUri(params);
    return Definition(*store_.Current(uri), PositionMember(params, "position"), uri);
}

Json Server::ReferencesRequest(const Json& params) {
    const std::string& uri = DocumentUri(params);
    bool declaration = false;
    if (const Json* context = OptionalMember(params, "context")) {
        const Json* include = OptionalMember(*context, "includeDeclaration");
        if (include != nullptr && !include->is_boolean()) {
            throw RpcError(ErrorCode::InvalidParams, "\"includeDeclaration\" is not a boolean");
        }
        declaration = include != nullptr && include->get<bool>();
    }
    return References(*store_.Current(uri), PositionMember(params, "position"), declaration, uri);
}

Json Server::PrepareRenameRequest(const Json& params) {
    return PrepareRename(*store_.Current(DocumentUri(params)), PositionMember(params, "position"));
}

Json Server::RenameRequest(const Json& params) {
    const std::string& uri = DocumentUri(params);
    return Rename(*store_.Current(uri), PositionMember(params, "position"), StringMember(params, "newName"), uri);
}

Json Server::SymbolsRequest(const Json& params) {
    return DocumentSymbols(*store_.Current(DocumentUri(params)));
}

Json Server::FoldingRequest(const Json& params) {
    return FoldingRanges(*store_.Current(DocumentUri(params)));
}

Json Server::InlayHintRequest(const Json& params) {
    return InlayHints(*store_.Current(DocumentUri(params)), RangeMember(params, "range"));
}

Json Server::CodeActionRequest(const Json& params) {
    const std::string& uri = DocumentUri(params);
    const Range range = RangeMember(params, "range");
    const std::shared_ptr<Analysis> analysis = store_.Current(uri);
    // The fixes come with the findings: none while the lint of this text waits.
    if (!analysis->Linted()) return Json::array();
    return CodeActions(*analysis, range, uri);
}

Json Server::ShowCountryRequest(const Json& params) {
    const std::string& uri = DocumentUri(params);
    return ShowCountry(*store_.Current(uri), Member(params, "country"), uri);
}

void Server::DiagnosticRequest(const Json& id, const Json& params) {
    const std::string& uri = DocumentUri(params);
    const Json* previous = OptionalMember(params, "previousResultId");
    if (previous != nullptr && !previous->is_string() && !previous->is_null()) {
        throw RpcError(ErrorCode::InvalidParams, "\"previousResultId\" is not a string");
    }
    // A document whose text is not linted yet is answered once it is.
    const std::optional<LintedAnalysis> linted = store_.LintedOrAwait(uri, id);
    if (!linted) return;
    if (previous != nullptr && *previous == linted->resultId) {
        Send(Response(id, {{"kind", "unchanged"}, {"resultId", linted->resultId}}));
        return;
    }
    writer_.Write(DiagnosticReportText(id, *linted->analysis, linted->resultId));
}

Json Server::SemanticTokensRequest(const Json& params) {
    const std::string& uri = DocumentUri(params);
    const std::shared_ptr<Analysis> analysis = store_.Current(uri);
    SentTokens& sent = sentTokens_[uri];
    sent.data = EncodeSemanticTokens(*analysis, SemanticTokensOf(analysis->Model()));
    sent.resultId = std::to_string(++tokenResults_);
    return {{"resultId", sent.resultId}, {"data", sent.data}};
}

Json Server::SemanticTokensDeltaRequest(const Json& params) {
    const std::string& uri = DocumentUri(params);
    const std::string& previous = StringMember(params, "previousResultId");
    const std::shared_ptr<Analysis> analysis = store_.Current(uri);
    std::vector<std::uint32_t> data = EncodeSemanticTokens(*analysis, SemanticTokensOf(analysis->Model()));
    SentTokens& sent = sentTokens_[uri];
    Json answer = {{"resultId", std::to_string(++tokenResults_)}};
    // A delta from tokens sent before; from any others, all of them.
    if (!sent.resultId.empty() && sent.resultId == previous) {
        Json edits = Json::array();
        if (const std::optional<SemanticTokensEdit> edit = SemanticTokensDelta(sent.data, data)) {
            edits.push_back({{"start", edit->start}, {"deleteCount", edit->deleteCount}, {"data", edit->data}});
        }
        answer["edits"] = std::move(edits);
    } else {
        answer["data"] = data;
    }
    sent.resultId = answer["resultId"].get<std::string>();
    sent.data = std::move(data);
    return answer;
}

void Server::DidOpen(const Json& params) {
    const Json& document = Member(params, "textDocument");
    store_.Open(StringMember(document, "uri"), StringMember(document, "text"), VersionOf(document));
}

void Server::DidChange(const Json& params) {
    const Json& document = Member(params, "textDocument");
    const std::string& uri = StringMember(document, "uri");
    if (!store_.Change(uri, Member(params, "contentChanges"), VersionOf(document), debounce_)) {
        Log("a change to a document that is not open: " + uri);
    }
}

void Server::DidSave(const Json& params) {
    store_.LintSoon(DocumentUri(params));
}

void Server::DidClose(const Json& params) {
    const std::string& uri = DocumentUri(params);
    const std::string cleared = PublishDiagnosticsText(uri, nullptr);
    const bool open = store_.Close(uri, [&](const std::vector<Json>& pulls) {
        if (publishes_) writer_.Write(cleared);
        for (const Json& id : pulls) writer_.Write(ServerCancelledText(id, "the document was closed"));
    });
    if (!open) Log("closing a document that is not open: " + uri);
    sentTokens_.erase(uri);
    configs_.Forget(uri);
}

void Server::DidChangeWatchedFiles(const Json& params) {
    if (!Member(params, "changes").is_array()) throw RpcError(ErrorCode::InvalidParams, "\"changes\" is not an array");
    // Whichever files the client names, what matters is how the vexmor.toml files stand now.
    if (configs_.Refresh(store_.Encoding())) store_.LintAllSoon("");
}

void Server::Cancel(const Json& params) {
    // Requests are answered in order: one cancelled before its turn was found
    // by ReadAhead, and by now the request has had its answer, but for a pull
    // that waits for its lint.
    const Json& id = Member(params, "id");
    cancelled_.erase(id.dump());
    if (store_.ForgetPull(id)) Send(ErrorResponse(id, ErrorCode::RequestCancelled, "cancelled while it waited"));
}

}  // namespace vexmor::tool::lsp
