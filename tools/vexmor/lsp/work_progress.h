// Work-done progress of the lint worker's analyses ($/progress), for a client
// that declares window.workDoneProgress: only an analysis that is still
// running after a delay is shown, so quick ones never flicker. Its own thread
// waits out the delay and asks the client for a token
// (window/workDoneProgress/create); the progress begins once the client
// accepts it, and every token it accepts gets one begin and one end.
#ifndef VEXMOR_TOOLS_LSP_WORK_PROGRESS_H
#define VEXMOR_TOOLS_LSP_WORK_PROGRESS_H

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "vexmor/lsp/json_rpc.h"

namespace vexmor::tool::lsp {

inline constexpr std::chrono::milliseconds kProgressDelay{300};

class WorkProgress {
public:
    // `send` writes a message's text to the client, from any thread.
    WorkProgress(std::function<void(const std::string&)> send, std::chrono::steady_clock::duration delay);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // The client declared window.workDoneProgress; until then nothing is shown.
    void Enable();

    // The worker: a piece of work `title` starts, doing `message`; what it
    // does next; and its end, with what came of it. One piece at a time.
    void Start(std::string title, std::string message);
    void Report(std::string message);
    void End(std::string message);

    // The reader: the client's answer to a request of ours, true when it
    // answered a token's creation (`accepted` when without an error).
    bool Answered(const Json& id, bool accepted);

    // No token is asked for any more (shutdown).
    void Stop();

private:
    enum class Token { None, Asked, Begun, Refused };
    void Watch();
    void Write(const Json& message);

    std::function<void(const std::string&)> send_;
    std::chrono::steady_clock::duration delay_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool enabled_ = false;
    bool stopping_ = false;
    // The piece of work under way, and its token.
    bool running_ = false;
    std::uint64_t work_ = 0;  // counts the pieces started: names each one's request and token
    std::chrono::steady_clock::time_point showAt_;
    std::string title_;
    std::string message_;
    Token token_ = Token::None;
    // Pieces that ended while their token was asked for: their title and
    // end, sent at once if the client accepts the token.
    std::map<std::uint64_t, std::pair<std::string, std::string>> endedWhileAsked_;
    std::thread watcher_;
};

}  // namespace vexmor::tool::lsp

#endif
