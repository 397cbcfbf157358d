#include "vexmor/lsp/document_store.h"

#include <algorithm>

namespace vexmor::tool::lsp {
namespace {

// Applies one change of didChange to `text`, in place.
void Apply(std::string& text, const Json& change, PositionEncoding encoding) {
    if (!change.is_object()) throw RpcError(ErrorCode::InvalidParams, "a content change is not an object");
    const std::string& replacement = StringMember(change, "text");
    if (OptionalMember(change, "range") == nullptr) {
        text = replacement;
        return;
    }
    const Range range = RangeMember(change, "range");
    const LineIndex lines(text);
    std::size_t begin = OffsetOf(text, lines, range.start, encoding);
    std::size_t end = OffsetOf(text, lines, range.end, encoding);
    if (end < begin) std::swap(begin, end);
    text.replace(begin, end - begin, replacement);
}

}  // namespace

void DocumentStore::StopRunning(Document& document) {
    if (document.running) document.running->store(true, std::memory_order_relaxed);
    document.running.reset();
}

void DocumentStore::SetEncoding(PositionEncoding encoding) {
    const std::lock_guard<std::mutex> lock(mutex_);
    encoding_ = encoding;
}

PositionEncoding DocumentStore::Encoding() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return encoding_;
}

void DocumentStore::Open(const std::string& uri, std::string text, std::int64_t version) {
    const std::lock_guard<std::mutex> lock(mutex_);
    Document& document = documents_[uri];
    StopRunning(document);
    document.text = std::make_shared<const std::string>(std::move(text));
    document.version = version;
    document.analysis.reset();
    document.resultId.clear();
    document.failed = false;
    document.lintAt = Clock::now();
    wake_.notify_all();
}

bool DocumentStore::Change(const std::string& uri, const Json& changes, std::int64_t version,
                           Clock::duration debounce) {
    if (!changes.is_array()) throw RpcError(ErrorCode::InvalidParams, "\"contentChanges\" is not an array");
    std::shared_ptr<const std::string> text;
    PositionEncoding encoding = PositionEncoding::Utf16;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = documents_.find(uri);
        if (found == documents_.end()) return false;
        text = found->second.text;
        encoding = encoding_;
    }
    // Only this thread changes texts: the copy is made without the lock, and
    // each change is applied to it in place.
    std::string changed = *text;
    for (const Json& change : changes) Apply(changed, change, encoding);
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = documents_.find(uri);
    if (found == documents_.end()) return false;
    found->second.text = std::make_shared<const std::string>(std::move(changed));
    found->second.version = version;
    // An analysis of another text answers nothing any more, and one under
    // way would be thrown away: it stops, and the new text is linted sooner.
    found->second.analysis.reset();
    found->second.resultId.clear();
    found->second.failed = false;
    StopRunning(found->second);
    found->second.lintAt = Clock::now() + debounce;
    wake_.notify_all();
    return true;
}

void DocumentStore::LintSoon(const std::string& uri) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = documents_.find(uri);
    if (found == documents_.end() || !found->second.lintAt) return;
    found->second.lintAt = Clock::now();
    wake_.notify_all();
}

void DocumentStore::LintAllSoon(const std::string& except) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [uri, document] : documents_) {
        if (uri == except || document.lintAt) continue;
        document.lintAt = Clock::now();
        document.failed = false;
    }
    wake_.notify_all();
}

bool DocumentStore::Close(const std::string& uri,
                          const std::function<void(const std::vector<Json>& pulls)>& whileLocked) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = documents_.find(uri);
    if (found == documents_.end()) return false;
    StopRunning(found->second);
    const std::vector<Json> pulls = std::move(found->second.pulls);
    documents_.erase(found);
    whileLocked(pulls);
    return true;
}

std::shared_ptr<Analysis> DocumentStore::Current(const std::string& uri) {
    std::shared_ptr<const std::string> text;
    std::int64_t version = 0;
    PositionEncoding encoding = PositionEncoding::Utf16;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = documents_.find(uri);
        if (found == documents_.end()) throw RpcError(ErrorCode::InvalidParams, "the document is not open: " + uri);
        const Document& document = found->second;
        if (document.analysis) return document.analysis;
        text = document.text;
        version = document.version;
        encoding = encoding_;
    }
    auto analysis = std::make_shared<Analysis>(*text, version, encoding);
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = documents_.find(uri);
    if (found != documents_.end() && found->second.text == text) {
        // A linted one of the same text, kept meanwhile, is worth more.
        if (found->second.analysis) return found->second.analysis;
        found->second.analysis = analysis;
    }
    return analysis;
}

std::optional<LintedAnalysis> DocumentStore::LintedOrAwait(const std::string& uri, const Json& id) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = documents_.find(uri);
    if (found == documents_.end()) throw RpcError(ErrorCode::InvalidParams, "the document is not open: " + uri);
    Document& document = found->second;
    if (document.analysis && document.analysis->Linted()) return LintedAnalysis{document.analysis, document.resultId};
    if (document.failed) throw RpcError(ErrorCode::InternalError, "linting this version of the document failed");
    // Every text without a finished lint has one waiting or under way.
    document.pulls.push_back(id);
    return std::nullopt;
}

bool DocumentStore::ForgetPull(const Json& id) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [uri, document] : documents_) {
        const auto found = std::find(document.pulls.begin(), document.pulls.end(), id);
        if (found == document.pulls.end()) continue;
        document.pulls.erase(found);
        return true;
    }
    return false;
}

std::optional<LintJob> DocumentStore::NextJob() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (stopping_) return std::nullopt;
        Document* next = nullptr;
        const std::string* uri = nullptr;
        for (auto& [name, document] : documents_) {
            if (document.lintAt && (next == nullptr || *document.lintAt < *next->lintAt)) {
                next = &document;
                uri = &name;
            }
        }
        if (next == nullptr) {
            wake_.wait(lock);
            continue;
        }
        if (*next->lintAt > Clock::now()) {
            wake_.wait_until(lock, *next->lintAt);
            continue;
        }
        next->lintAt.reset();
        StopRunning(*next);
        next->running = std::make_shared<std::atomic<bool>>(false);
        const bool again = next->analysis && next->analysis->Linted() && next->analysis->Version() == next->version;
        return LintJob{*uri, next->text, next->version, next->running, !next->linted, again, next->memo};
    }
}

void DocumentStore::Finish(const LintJob& job, std::shared_ptr<Analysis> analysis, const Publish& publish) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = documents_.find(job.uri);
    if (found == documents_.end()) return;
    Document& document = found->second;
    if (document.running == job.stop) document.running.reset();
    // A text changed meanwhile is linted again after its own pause.
    if (!analysis || document.text != job.text) return;
    document.resultId = std::to_string(++results_);
    const std::vector<Json> pulls = std::move(document.pulls);
    document.pulls.clear();
    publish(document.resultId, pulls);
    document.analysis = std::move(analysis);
    document.linted = true;
}

void DocumentStore::Fail(const LintJob& job, const std::function<void(const std::vector<Json>& pulls)>& refuse) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = documents_.find(job.uri);
    if (found == documents_.end()) return;
    Document& document = found->second;
    if (document.running == job.stop) document.running.reset();
    if (document.text != job.text) return;
    document.failed = true;
    const std::vector<Json> pulls = std::move(document.pulls);
    document.pulls.clear();
    refuse(pulls);
}

void DocumentStore::Stop() {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
}

}  // namespace vexmor::tool::lsp
