// The open documents: each one's text and version, the last analysis of it,
// when it is next to be linted, the lint under way and the pulls of
// diagnostics that wait for it. One mutex guards it all; the thread that
// answers requests and the lint worker both come here.
#ifndef VEXMOR_TOOLS_LSP_DOCUMENT_STORE_H
#define VEXMOR_TOOLS_LSP_DOCUMENT_STORE_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "vexmor/lint/section_memo.h"
#include "vexmor/lsp/analysis.h"
#include "vexmor/lsp/json_rpc.h"

namespace vexmor::tool::lsp {

using Clock = std::chrono::steady_clock;

// A document's text at one version, to be linted away from the store's lock,
// with the findings of its last analysis, which the lint worker alone uses.
struct LintJob {
    std::string uri;
    std::shared_ptr<const std::string> text;
    std::int64_t version = 0;
    // Set once a newer text (or a close) makes the lint's result worthless.
    std::shared_ptr<std::atomic<bool>> stop;
    bool first = false;  // no lint of the document has finished yet
    bool again = false;  // its text was linted before: its vexmor.toml changed
    std::shared_ptr<SectionMemo> memo;
};

// The linted analysis of a document's current text, and the result id that
// names it in textDocument/diagnostic.
struct LintedAnalysis {
    std::shared_ptr<Analysis> analysis;
    std::string resultId;
};

class DocumentStore {
public:
    explicit DocumentStore(PositionEncoding encoding) : encoding_(encoding) {}
    void SetEncoding(PositionEncoding encoding);

    // didOpen: linted at once.
    void Open(const std::string& uri, std::string text, std::int64_t version);
    // didChange: the changes applied in order, each the whole text or a range
    // of it; linted once `debounce` has passed without another change. False
    // for a document that is not open. Throws RpcError for changes that are
    // not the protocol's.
    bool Change(const std::string& uri, const Json& changes, std::int64_t version, Clock::duration debounce);
    // didSave: a lint still waiting for a pause in typing runs now.
    void LintSoon(const std::string& uri);
    // A vexmor.toml changed: every document but `except` is linted again, now
    // or after the pause it waits for.
    void LintAllSoon(const std::string& except);
    // didClose: `whileLocked` runs before any later publication can, with
    // the ids of the pulls that waited for the document.
    bool Close(const std::string& uri, const std::function<void(const std::vector<Json>& pulls)>& whileLocked);

    // The analysis of the document's current text: the linted one when the
    // worker has finished it, else one parsed now, unlinted, and kept for the
    // requests that follow. Never waits for the worker; only the thread that
    // answers requests may call this and use what it returns. Throws RpcError
    // for a document that is not open.
    std::shared_ptr<Analysis> Current(const std::string& uri);

    // textDocument/diagnostic: the linted analysis of the current text; when
    // there is none yet, nothing, and request `id` is left to Finish (or
    // Close) to answer. Throws RpcError for a document that is not open, or
    // whose text's lint failed.
    std::optional<LintedAnalysis> LintedOrAwait(const std::string& uri, const Json& id);
    // $/cancelRequest: whether `id` was a pull still waiting, which it no longer is.
    bool ForgetPull(const Json& id);

    // The lint worker's side: the next document whose pause is over, or
    // nothing once Stop was called.
    std::optional<LintJob> NextJob();
    // The job's linted analysis, or null when it was stopped: when its
    // document still has that text, `publish` runs under the lock with the
    // analysis's new result id and the pulls that waited for it, and the
    // analysis is kept for requests.
    using Publish = std::function<void(const std::string& resultId, const std::vector<Json>& pulls)>;
    void Finish(const LintJob& job, std::shared_ptr<Analysis> analysis, const Publish& publish);
    // The job failed: the pulls that waited for its text are handed to
    // `refuse`, under the lock.
    void Fail(const LintJob& job, const std::function<void(const std::vector<Json>& pulls)>& refuse);
    void Stop();

    PositionEncoding Encoding() const;

private:
    struct Document {
        std::shared_ptr<const std::string> text;
        std::int64_t version = 0;
        std::shared_ptr<Analysis> analysis;  // of `text`, or none
        std::string resultId;                // the analysis's, once it is linted
        std::optional<Clock::time_point> lintAt;
        std::shared_ptr<std::atomic<bool>> running;  // the stop of the lint under way, or null
        bool linted = false;                         // a lint of it has finished
        bool failed = false;                         // the lint of `text` failed: no pull waits for it
        std::vector<Json> pulls;                     // request ids waiting for the lint of `text`
        std::shared_ptr<SectionMemo> memo = std::make_shared<SectionMemo>();
    };
    // A newer text makes the lint under way worthless: it stops between rules.
    static void StopRunning(Document& document);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, Document> documents_;
    std::uint64_t results_ = 0;  // result ids handed out
    PositionEncoding encoding_;
    bool stopping_ = false;
};

}  // namespace vexmor::tool::lsp

#endif
