#include "vexmor/lsp/document_store.h"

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
    documents_[uri] = Document{std::make_shared<const std::string>(std::move(text)), version, nullptr, Clock::now()};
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
    // An analysis of another text answers nothing any more.
    found->second.analysis.reset();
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
        if (uri != except && !document.lintAt) document.lintAt = Clock::now();
    }
    wake_.notify_all();
}

bool DocumentStore::Close(const std::string& uri, const std::function<void()>& whileLocked) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (documents_.erase(uri) == 0) return false;
    whileLocked();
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
        return LintJob{*uri, next->text, next->version, next->memo};
    }
}

void DocumentStore::Finish(const LintJob& job, std::shared_ptr<Analysis> analysis,
                           const std::function<void()>& publish) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = documents_.find(job.uri);
    // A text changed meanwhile is linted again after its own pause.
    if (found == documents_.end() || found->second.text != job.text) return;
    publish();
    found->second.analysis = std::move(analysis);
}

void DocumentStore::Stop() {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
}

}  // namespace vexmor::tool::lsp
