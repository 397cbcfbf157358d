// The progress of the worker's analyses, as the client sees it: a token asked
// for only once the work outlasts the delay and only of a client that shows
// progress, begun once the client accepts it, and every token accepted begun
// and ended once, whether the work ended before or after the client's answer.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "vexmor/lsp/work_progress.h"

namespace vexmor::tool::lsp {
namespace {

// What the server would write to the client, each message as the kind of
// it: "create" or the $/progress value's kind.
class Client {
public:
    std::function<void(const std::string&)> Sender() {
        return [this](const std::string& text) {
            const std::lock_guard<std::mutex> lock(mutex_);
            messages_.push_back(Json::parse(text));
            arrived_.notify_all();
        };
    }
    // Blocks until `count` messages have come (no clock: a hang is the failure).
    std::vector<Json> AwaitMessages(std::size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        arrived_.wait(lock, [&] { return messages_.size() >= count; });
        return messages_;
    }
    std::vector<std::string> Kinds() {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> kinds;
        for (const Json& message : messages_) {
            kinds.push_back(message["method"] == "window/workDoneProgress/create"
                                ? "create"
                                : message["params"]["value"]["kind"].get<std::string>());
        }
        return kinds;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Json> messages_;
};

TEST(LspWorkProgress, AnAcceptedTokenIsBegunReportedAndEnded) {
    Client client;
    WorkProgress progress(client.Sender(), std::chrono::milliseconds(0));
    progress.Enable();
    progress.Start("Checking big.ini", "reading the profile");
    const Json create = client.AwaitMessages(1)[0];
    EXPECT_EQ(create["method"], "window/workDoneProgress/create");
    const Json token = create["params"]["token"];
    EXPECT_FALSE(progress.Answered("some other request", true));
    EXPECT_TRUE(progress.Answered(create["id"], true));
    progress.Report("checking the rules");
    progress.End("3 findings");
    const std::vector<Json> messages = client.AwaitMessages(4);
    EXPECT_EQ(client.Kinds(), (std::vector<std::string>{"create", "begin", "report", "end"}));
    for (std::size_t i = 1; i < messages.size(); ++i) EXPECT_EQ(messages[i]["params"]["token"], token);
    EXPECT_EQ(messages[1]["params"]["value"]["title"], "Checking big.ini");
    EXPECT_EQ(messages[1]["params"]["value"]["message"], "reading the profile");
    EXPECT_EQ(messages[3]["params"]["value"]["message"], "3 findings");

    // The next piece of work has a token of its own.
    progress.Start("Checking other.ini", "reading the profile");
    const Json next = client.AwaitMessages(5)[4];
    EXPECT_NE(next["params"]["token"], token);
    EXPECT_NE(next["id"], create["id"]);
}

TEST(LspWorkProgress, WorkThatEndsBeforeTheAnswerStillBeginsAndEnds) {
    Client client;
    WorkProgress progress(client.Sender(), std::chrono::milliseconds(0));
    progress.Enable();
    progress.Start("Checking big.ini", "reading the profile");
    const Json create = client.AwaitMessages(1)[0];
    progress.Report("checking the rules");
    progress.End("no findings");
    EXPECT_EQ(client.Kinds(), std::vector<std::string>{"create"}) << "nothing on a token not accepted yet";
    EXPECT_TRUE(progress.Answered(create["id"], true));
    const std::vector<Json> messages = client.AwaitMessages(3);
    EXPECT_EQ(client.Kinds(), (std::vector<std::string>{"create", "begin", "end"}));
    EXPECT_EQ(messages[2]["params"]["value"]["message"], "no findings");
    EXPECT_FALSE(progress.Answered(create["id"], true)) << "answered once";
}

TEST(LspWorkProgress, ARefusedTokenIsNeverUsed) {
    Client client;
    WorkProgress progress(client.Sender(), std::chrono::milliseconds(0));
    progress.Enable();
    progress.Start("Checking big.ini", "reading the profile");
    const Json create = client.AwaitMessages(1)[0];
    EXPECT_TRUE(progress.Answered(create["id"], false));
    progress.Report("checking the rules");
    progress.End("no findings");
    EXPECT_EQ(client.Kinds(), std::vector<std::string>{"create"});
}

TEST(LspWorkProgress, NothingForQuickWorkOrAClientThatShowsNoProgress) {
    {
        Client client;
        WorkProgress progress(client.Sender(), std::chrono::hours(1));
        progress.Enable();
        progress.Start("Checking small.ini", "reading the profile");
        progress.End("no findings");
        EXPECT_TRUE(client.Kinds().empty()) << "ended before the delay";
    }
    {
        Client client;
        WorkProgress progress(client.Sender(), std::chrono::milliseconds(0));
        progress.Start("Checking big.ini", "reading the profile");
        progress.Report("checking the rules");
        progress.End("no findings");
        EXPECT_TRUE(client.Kinds().empty()) << "window.workDoneProgress was not declared";
    }
}

}  // namespace
}  // namespace vexmor::tool::lsp
