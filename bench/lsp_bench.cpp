// vexmor lsp on generated profiles of 100, 1000 and 10 000 offices, beside
// vexmor check's linting of the same text in the same run: the time from a
// didChange to its publishDiagnostics with no pause for typing (x_check: over
// BM_CheckLint at the same size; the server's own pause, 200 ms by default,
// comes on top), hover and completion answered from the last parse, and the
// server's peak memory with the document open (a process of its own,
// x_document: the growth over the idle server, per byte of text).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "profile/reader/profile_image.h"
#include "profile_generator.h"
#include "vexmor/lint/rule_selection.h"
#include "vexmor/lint/suppressions.h"
#include "vexmor/lsp/framing.h"
#include "vexmor/lsp/json_rpc.h"
#include "vexmor/lsp/server.h"

namespace vexmor::bench {
namespace {

using Clock = std::chrono::steady_clock;
using tool::lsp::Json;

const std::string& ProfileText(int offices) {
    static std::map<int, std::string> texts;
    std::string& text = texts[offices];
    if (text.empty()) {
        std::ostringstream out;
        WriteOfficesProfile(offices, out);
        text = out.str();
    }
    return text;
}

// The line, 0-based, of the first line that starts with `start`, in the
// middle office of the profile.
std::uint32_t MiddleLine(const std::string& text, int offices, const std::string& start) {
    const std::size_t section = text.find("[OfficeOffice" + std::to_string(offices / 2) + "]");
    const std::size_t at = text.find("\n" + start, section) + 1;
    return static_cast<std::uint32_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// A client on two pipes to a server, in this process or another.
class Client {
public:
    Client(int toServer, int fromServer) : writer_(toServer), reader_(fromServer), toServer_(toServer) {}
    ~Client() { ::close(toServer_); }
    void Send(const Json& message) { writer_.Write(tool::lsp::MessageText(message)); }
    Json Read() { return Json::parse(reader_.Next().body); }
    Json Request(const std::string& method, Json params) {
        Send({{"jsonrpc", "2.0"}, {"id", ++id_}, {"method", method}, {"params", std::move(params)}});
        for (;;) {
            Json message = Read();
            if (message.contains("id") && message["id"] == id_) return message;
        }
    }
    void Notify(const std::string& method, Json params) { Send(tool::lsp::Notification(method, std::move(params))); }
    // Reads until the diagnostics of `version` arrive, and answers them
    // unparsed: what the client then makes of them is its own time.
    std::string AwaitDiagnostics(std::int64_t version) {
        const std::string marker = R"("version":)" + std::to_string(version) + R"(,"diagnostics":[)";
        for (;;) {
            std::string body = reader_.Next().body;
            if (std::string_view(body).starts_with(kPublished) && body.find(marker) != std::string::npos) return body;
        }
    }
    static std::size_t CountDiagnostics(const std::string& body) {
        return Json::parse(body)["params"]["diagnostics"].size();
    }
    static constexpr const char* kPublished = R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics")";
    void Open(const std::string& text) {
        Request("initialize", {{"capabilities", Json::object()}});
        DidOpen(text);
    }
    void DidOpen(const std::string& text) {
        Notify("textDocument/didOpen",
               {{"textDocument", {{"uri", kUri}, {"languageId", "ini"}, {"version", 1}, {"text", text}}}});
    }
    static constexpr const char* kUri = "file:///bench/profile.ini";

private:
    tool::lsp::FrameWriter writer_;
    tool::lsp::FrameReader reader_;
    int toServer_;
    int id_ = 0;
};

// A server on a thread of this process, with no pause before it lints.
class InProcessServer {
public:
    InProcessServer() {
        int in[2];
        int out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe");
        server_ = std::make_unique<tool::lsp::Server>(in[0], out[1], std::chrono::milliseconds(0));
        thread_ = std::thread([this, in, out] {
            server_->Run();
            ::close(in[0]);
            ::close(out[1]);
        });
        client_ = std::make_unique<Client>(in[1], out[0]);
        fromServer_ = out[0];
    }
    ~InProcessServer() {
        client_->Notify("exit", Json::object());
        client_.reset();
        thread_.join();
        ::close(fromServer_);
    }
    Client& Talk() { return *client_; }

private:
    std::unique_ptr<tool::lsp::Server> server_;
    std::thread thread_;
    std::unique_ptr<Client> client_;
    int fromServer_ = -1;
};

std::map<std::int64_t, double>& CheckSeconds() {
    static std::map<std::int64_t, double> seconds;
    return seconds;
}

double SecondsPerIteration(const benchmark::State& state, Clock::time_point start) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0.0;
}

// What vexmor check does with the text: the library's parse, then the linter
// with every rule and the profile's suppression comments. A vexmor check
// process starts without the kept verdicts on numbers, and takes longer.
void BM_CheckLint(benchmark::State& state) {
    const std::string& text = ProfileText(static_cast<int>(state.range(0)));
    // One lint first, untimed: the verdicts on numbers are kept per process,
    // and the server, measured after its first lint, has them too.
    std::size_t findings = tool::CheckProfile(*tool::model::ModelOfBytes(text), tool::RuleSelection()).size();
    const auto start = Clock::now();
    for (auto _ : state) findings = tool::CheckProfile(*tool::model::ModelOfBytes(text), tool::RuleSelection()).size();
    CheckSeconds()[state.range(0)] = SecondsPerIteration(state, start);
    state.counters["findings"] = static_cast<double>(findings);
    state.counters["bytes"] = static_cast<double>(text.size());
}

// One character of a number changed, as typing changes it, to its diagnostics.
void BM_DiagnosticsAfterChange(benchmark::State& state) {
    const int offices = static_cast<int>(state.range(0));
    const std::string& text = ProfileText(offices);
    InProcessServer server;
    Client& client = server.Talk();
    client.Open(text);
    client.AwaitDiagnostics(1);
    const std::uint32_t line = MiddleLine(text, offices, "RegistrationLocalPhoneNumber=");
    std::int64_t version = 1;
    std::string published;
    const auto start = Clock::now();
    for (auto _ : state) {
        ++version;
        const Json range = {{"start", {{"line", line}, {"character", 30}}},
                            {"end", {{"line", line}, {"character", 31}}}};
        client.Notify("textDocument/didChange",
                      {{"textDocument", {{"uri", Client::kUri}, {"version", version}}},
                       {"contentChanges", {{{"range", range}, {"text", version % 2 == 0 ? "7" : "5"}}}}});
        published = client.AwaitDiagnostics(version);
    }
    const double seconds = SecondsPerIteration(state, start);
    const std::size_t diagnostics = Client::CountDiagnostics(published);
    const auto check = CheckSeconds().find(state.range(0));
    if (check != CheckSeconds().end() && check->second > 0) state.counters["x_check"] = seconds / check->second;
    state.counters["diagnostics"] = static_cast<double>(diagnostics);
}

// A request answered from the last parse, after its lint.
void RequestLatency(benchmark::State& state, const char* method, const std::string& lineStart,
                    std::uint32_t character) {
    const int offices = static_cast<int>(state.range(0));
    const std::string& text = ProfileText(offices);
    InProcessServer server;
    Client& client = server.Talk();
    client.Open(text);
    client.AwaitDiagnostics(1);
    const Json params = {{"textDocument", {{"uri", Client::kUri}}},
                         {"position", {{"line", MiddleLine(text, offices, lineStart)}, {"character", character}}}};
    // The first answer also finds every country's answers once.
    const auto first = Clock::now();
    client.Request(method, params);
    state.counters["first_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - first).count();
    for (auto _ : state) benchmark::DoNotOptimize(client.Request(method, params));
}

void BM_Hover(benchmark::State& state) {
    RequestLatency(state, "textDocument/hover", "RegistrationLocalPhoneNumber=", 3);
}

void BM_Completion(benchmark::State& state) {
    RequestLatency(state, "textDocument/completion", "RegistrationForeignCountries=", 29);
}

// A field of /proc/PID/status, in bytes.
double StatusBytes(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) * 1024;
    }
    return 0;
}

// The tool's own server in a process of its own: its resident memory idle,
// then its peak with the document open, linted, and hover and completion asked.
void BM_ServerPeakMemory(benchmark::State& state) {
    const int offices = static_cast<int>(state.range(0));
    const std::string& text = ProfileText(offices);
    for (auto _ : state) {
        int in[2];
        int out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe");
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            ::close(in[1]);
            ::close(out[0]);
            ::execl(VEXMOR_TOOL_PATH, VEXMOR_TOOL_PATH, "lsp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        {
            Client client(in[1], out[0]);
            client.Request("initialize", {{"capabilities", Json::object()}});
            const double idle = StatusBytes(pid, "VmRSS");
            client.DidOpen(text);
            client.AwaitDiagnostics(1);
            const std::uint32_t line = MiddleLine(text, offices, "RegistrationLocalPhoneNumber=");
            const Json position = {{"line", line}, {"character", 3}};
            client.Request("textDocument/hover", {{"textDocument", {{"uri", Client::kUri}}}, {"position", position}});
            client.Request("textDocument/completion",
                           {{"textDocument", {{"uri", Client::kUri}}}, {"position", position}});
            const double peak = StatusBytes(pid, "VmHWM");
            state.counters["idle_MB"] = idle / 1e6;
            state.counters["peak_MB"] = peak / 1e6;
            state.counters["document_MB"] = static_cast<double>(text.size()) / 1e6;
            state.counters["x_document"] = (peak - idle) / static_cast<double>(text.size());
            client.Request("shutdown", Json::object());
            client.Notify("exit", Json::object());
        }
        ::close(out[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
}

BENCHMARK(BM_CheckLint)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagnosticsAfterChange)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hover)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Completion)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerPeakMemory)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexmor::bench

BENCHMARK_MAIN();
