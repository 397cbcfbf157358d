#include "vexmor/lsp/work_progress.h"

namespace vexmor::tool::lsp {
namespace {

// A piece of work's request and token, both named by its count.
constexpr std::string_view kRequestPrefix = "vexmor/progress/";
constexpr std::string_view kTokenPrefix = "vexmor/analysis/";

std::string TokenOf(std::uint64_t work) {
    return std::string(kTokenPrefix) + std::to_string(work);
}

Json ProgressOf(std::uint64_t work, Json value) {
    return Notification("$/progress", {{"token", TokenOf(work)}, {"value", std::move(value)}});
}

Json BeginOf(std::uint64_t work, const std::string& title, const std::string& message) {
    return ProgressOf(work, {{"kind", "begin"}, {"title", title}, {"message", message}, {"cancellable", false}});
}

Json EndOf(std::uint64_t work, const std::string& message) {
    return ProgressOf(work, {{"kind", "end"}, {"message", message}});
}

}  // namespace

WorkProgress::WorkProgress(std::function<void(const std::string&)> send, std::chrono::steady_clock::duration delay)
    : send_(std::move(send)), delay_(delay), watcher_([this] { Watch(); }) {}

WorkProgress::~WorkProgress() {
    Stop();
    watcher_.join();
}

void WorkProgress::Enable() {
    const std::lock_guard<std::mutex> lock(mutex_);
    enabled_ = true;
    wake_.notify_all();
}

void WorkProgress::Stop() {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
}

void WorkProgress::Write(const Json& message) {
    send_(MessageText(message));
}

void WorkProgress::Start(std::string title, std::string message) {
    const std::lock_guard<std::mutex> lock(mutex_);
    running_ = true;
    ++work_;
    showAt_ = std::chrono::steady_clock::now() + delay_;
    title_ = std::move(title);
    message_ = std::move(message);
    token_ = Token::None;
    wake_.notify_all();
}

void WorkProgress::Report(std::string message) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!running_) return;
    message_ = std::move(message);
    if (token_ == Token::Begun) Write(ProgressOf(work_, {{"kind", "report"}, {"message", message_}}));
}

void WorkProgress::End(std::string message) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!running_) return;
    running_ = false;
    if (token_ == Token::Begun) Write(EndOf(work_, message));
    if (token_ == Token::Asked) endedWhileAsked_[work_] = {title_, std::move(message)};
    token_ = Token::None;
}

bool WorkProgress::Answered(const Json& id, bool accepted) {
    if (!id.is_string() || !id.get_ref<const std::string&>().starts_with(kRequestPrefix)) return false;
    const std::string number = id.get<std::string>().substr(kRequestPrefix.size());
    std::uint64_t work = 0;
    try {
        work = std::stoull(number);
    } catch (const std::exception&) {
        return false;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    if (running_ && work == work_ && token_ == Token::Asked) {
        token_ = accepted ? Token::Begun : Token::Refused;
        if (accepted) Write(BeginOf(work_, title_, message_));
        return true;
    }
    const auto ended = endedWhileAsked_.find(work);
    if (ended == endedWhileAsked_.end()) return false;
    // The client made the token for us: it gets its begin and its end.
    if (accepted) {
        Write(BeginOf(work, ended->second.first, ended->second.second));
        Write(EndOf(work, ended->second.second));
    }
    endedWhileAsked_.erase(ended);
    return true;
}

void WorkProgress::Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (!enabled_ || !running_ || token_ != Token::None) {
            wake_.wait(lock);
            continue;
        }
        if (std::chrono::steady_clock::now() < showAt_) {
            wake_.wait_until(lock, showAt_);
            continue;
        }
        token_ = Token::Asked;
        Write({{"jsonrpc", "2.0"},
               {"id", std::string(kRequestPrefix) + std::to_string(work_)},
               {"method", "window/workDoneProgress/create"},
               {"params", {{"token", TokenOf(work_)}}}});
    }
}

}  // namespace vexmor::tool::lsp
