// The open documents: each one's text and version, the last analysis of it,
// and when it is next to be linted. One mutex guards it all; the thread that
// answers requests and the lint worker both come here.
#ifndef VEXMOR_TOOLS_LSP_DOCUMENT_STORE_H
#define VEXMOR_TOOLS_LSP_DOCUMENT_STORE_H

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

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
    std::shared_ptr<SectionMemo> memo;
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
    // didClose: `whileLocked` runs before any later publication can.
    bool Close(const std::string& uri, const std::function<void()>& whileLocked);

    // The analysis of the document's current text, parsed now when the last
    // one is older; only the thread that answers requests may call this and
    // use what it returns. Throws RpcError for a document that is not open.
    std::shared_ptr<Analysis> Current(const std::string& uri);

    // The lint worker's side: the next document whose pause is over, or
    // nothing once Stop was called.
    std::optional<LintJob> NextJob();
    // The job's analysis: when its document still has that text,
    // `publish` runs under the lock and the analysis is kept for requests.
    void Finish(const LintJob& job, std::shared_ptr<Analysis> analysis, const std::function<void()>& publish);
    void Stop();

    PositionEncoding Encoding() const;

private:
    struct Document {
        std::shared_ptr<const std::string> text;
        std::int64_t version = 0;
        std::shared_ptr<Analysis> analysis;  // of `text`, or none
        std::optional<Clock::time_point> lintAt;
        std::shared_ptr<SectionMemo> memo = std::make_shared<SectionMemo>();
    };

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, Document> documents_;
    PositionEncoding encoding_;
    bool stopping_ = false;
};

}  // namespace vexmor::tool::lsp

#endif
