// vexmor check and vexmor lsp on profiles shaped like the biggest users'
// (users_profile_generator.h), at 100, 1000 and 10 000 offices, with valid
// and with invalid numbers, each beside `vexmor show FILE 1080` on the same
// file in the same run (x_show: the time over show's). Measured: a whole
// check; the server's first analysis; one edited digit, one pasted office
// and one deleted [Offices] line, each to its diagnostics; hover and
// completion, settled and sent right behind a didChange; and the peak memory
// of check and of the server above an empty profile's, per byte of text.
// Every figure is the built tool's, run as a process as an author or an
// editor runs it: a check starts without the verdicts on numbers that a
// process keeps, and so does each server. The figures end as one table.
//
//   taskset -c N users_bench [--benchmark_filter=REGEX]
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile_generator.h"
#include "users_profile_generator.h"
#include "vexmor/lsp/framing.h"
#include "vexmor/lsp/json_rpc.h"

extern char** environ;

namespace vexmor::bench {
namespace {

using Clock = std::chrono::steady_clock;
using tool::lsp::Json;

constexpr int kOfficeCounts[] = {100, 1000, 10000};
constexpr UsersNumbers kNumberKinds[] = {UsersNumbers::Valid, UsersNumbers::Invalid};
constexpr const char* kShownCountry = "1080";
constexpr const char* kUri = "file:///bench/users.ini";

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A generated profile: its text for the server, its file for the commands,
// and the didOpen that carries it, made once.
struct UsersProfile {
    std::string text;
    std::unique_ptr<ProfileFile> file;
    std::string didOpen;
};

std::string DidOpenText(const std::string& text) {
    return tool::lsp::MessageText(tool::lsp::Notification(
        "textDocument/didOpen",
        {{"textDocument", {{"uri", kUri}, {"languageId", "ini"}, {"version", 1}, {"text", text}}}}));
}

const UsersProfile& Profile(UsersNumbers numbers, int offices) {
    static std::map<std::pair<UsersNumbers, int>, UsersProfile> profiles;
    UsersProfile& profile = profiles[{numbers, offices}];
    if (!profile.file) {
        std::ostringstream out;
        WriteUsersProfile(offices, numbers, out);
        profile.text = out.str();
        profile.didOpen = DidOpenText(profile.text);
        profile.file = std::make_unique<ProfileFile>(
            std::string("users-") + UsersNumbersName(numbers) + "-" + std::to_string(offices), profile.text);
    }
    return profile;
}

const UsersProfile& EmptyProfile() {
    static const UsersProfile kEmpty{"", std::make_unique<ProfileFile>("users-empty", ""), DidOpenText("")};
    return kEmpty;
}

// The tool in a child process; standard output and input are `output` and
// `input`, or /dev/null for -1; standard error is always /dev/null.
pid_t SpawnTool(const std::vector<std::string>& arguments, int input, int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input >= 0) {
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    if (output >= 0) {
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words = {VEXMOR_TOOL_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, VEXMOR_TOOL_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(std::string("cannot run " VEXMOR_TOOL_PATH ": ") + std::strerror(error));
    return pid;
}

struct Ended {
    int exitCode = -1;  // -1 when a signal ended it
    double peakBytes = 0;
};

Ended Reap(pid_t pid) {
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) throw std::runtime_error(std::string("wait4: ") + std::strerror(errno));
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, static_cast<double>(usage.ru_maxrss) * 1024};
}

struct ToolRun {
    double seconds = 0;
    Ended ended;
};

// One command, start to end, its output thrown away.
ToolRun RunHere(const std::vector<std::string>& arguments) {
    const auto start = Clock::now();
    const pid_t pid = SpawnTool(arguments, -1, -1);
    ToolRun run;
    run.ended = Reap(pid);
    run.seconds = Since(start);
    return run;
}

bool ReadWhole(int fd, void* data, std::size_t size) {
    auto* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t read = ::read(fd, at, size);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return false;
        at += read;
        size -= static_cast<std::size_t>(read);
    }
    return true;
}

bool WriteWhole(int fd, const void* data, std::size_t size) {
    const auto* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t wrote = ::write(fd, at, size);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        at += wrote;
        size -= static_cast<std::size_t>(wrote);
    }
    return true;
}

// The commands are run by a process forked while this one is still small:
// the kernel counts in a child's peak memory what its parent held when it
// started the child, and this one comes to hold every generated profile.
class Launcher {
public:
    // Forks the launcher; called first thing in main.
    static void Start() { Instance(); }
    static ToolRun Run(const std::vector<std::string>& arguments) { return Instance().Launch(arguments); }

private:
    static Launcher& Instance() {
        static Launcher launcher;
        return launcher;
    }
    Launcher() {
        int requests[2];
        int replies[2];
        if (::pipe2(requests, O_CLOEXEC) != 0 || ::pipe2(replies, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
            ::close(requests[1]);
            ::close(replies[0]);
            Serve(requests[0], replies[1]);
            ::_exit(0);
        }
        ::close(requests[0]);
        ::close(replies[1]);
        requests_ = requests[1];
        replies_ = replies[0];
    }
    ~Launcher() {
        ::close(requests_);
        ::close(replies_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

    // The launcher's side: a request is the count of arguments, then each
    // one's size and bytes; the answer is the run.
    static void Serve(int requests, int replies) {
        for (std::uint32_t count = 0; ReadWhole(requests, &count, sizeof count);) {
            std::vector<std::string> arguments(count);
            for (std::string& argument : arguments) {
                std::uint32_t size = 0;
                if (!ReadWhole(requests, &size, sizeof size)) return;
                argument.resize(size);
                if (!ReadWhole(requests, argument.data(), size)) return;
            }
            ToolRun run;
            try {
                run = RunHere(arguments);
            } catch (const std::exception&) {
                run.seconds = -1;
            }
            if (!WriteWhole(replies, &run, sizeof run)) return;
        }
    }

    ToolRun Launch(const std::vector<std::string>& arguments) {
        std::string request;
        const auto add = [&](std::uint32_t number) {
            request.append(reinterpret_cast<const char*>(&number), sizeof number);
        };
        add(static_cast<std::uint32_t>(arguments.size()));
        for (const std::string& argument : arguments) {
            add(static_cast<std::uint32_t>(argument.size()));
            request += argument;
        }
        ToolRun run;
        if (!WriteWhole(requests_, request.data(), request.size()) || !ReadWhole(replies_, &run, sizeof run) ||
            run.seconds < 0) {
            throw std::runtime_error("the launcher could not run " VEXMOR_TOOL_PATH);
        }
        return run;
    }

    pid_t pid_ = -1;
    int requests_ = -1;
    int replies_ = -1;
};

ToolRun RunTool(const std::vector<std::string>& arguments) {
    return Launcher::Run(arguments);
}

ToolRun RunShow(const ProfileFile& file) {
    return RunTool({"show", file.Path(), kShownCountry});
}

// Every timed run of `show` on each profile, those of all of BM_UsersShow's
// repetitions; the yardstick is their median. A process's start is at the
// mercy of the rest of the machine, and a few slow starts would move every
// ratio.
std::map<std::pair<UsersNumbers, int>, std::vector<double>>& ShowTimes() {
    static std::map<std::pair<UsersNumbers, int>, std::vector<double>> times;
    return times;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// When a filter left BM_UsersShow out, a few runs made when first asked.
double Yardstick(UsersNumbers numbers, int offices) {
    std::vector<double>& times = ShowTimes()[{numbers, offices}];
    if (times.empty()) {
        const ProfileFile& file = *Profile(numbers, offices).file;
        RunShow(file);
        for (int i = 0; i < 5; ++i) times.push_back(RunShow(file).seconds);
    }
    return Median(times);
}

// The time of a benchmark's iterations, each set by hand, and its ratio to
// show's on the same profile.
class Timing {
public:
    Timing(benchmark::State& state, UsersNumbers numbers, int offices)
        : state_(state), numbers_(numbers), offices_(offices) {}
    void Add(double seconds) {
        state_.SetIterationTime(seconds);
        total_ += seconds;
        ++count_;
    }
    double Mean() const { return count_ > 0 ? total_ / count_ : 0.0; }
    void Report() {
        if (count_ > 0) state_.counters["x_show"] = Mean() / Yardstick(numbers_, offices_);
    }

private:
    benchmark::State& state_;
    UsersNumbers numbers_;
    int offices_;
    double total_ = 0;
    int count_ = 0;
};

// A growth of peak memory over the empty profile's, against `bytes` of text.
void ReportPeak(benchmark::State& state, double peak, double empty, std::size_t bytes, const char* ratio) {
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["empty_MB"] = empty / 1e6;
    state.counters["growth_MB"] = (peak - empty) / 1e6;
    state.counters["text_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters[ratio] = (peak - empty) / static_cast<double>(bytes);
}

// A line of the text, 0-based, where `offset` falls.
std::uint32_t LineAt(const std::string& text, std::size_t offset) {
    return static_cast<std::uint32_t>(
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Where the benchmarks edit and ask: the middle office of a profile.
struct Places {
    std::uint32_t listing = 0;     // its [Offices] line
    std::uint32_t nextHeader = 0;  // the header of the office after it
    std::uint32_t number = 0;      // its RegistrationLocalPhoneNumber line
    std::uint32_t lastDigit = 0;   // the column of that number's last digit
    char digit = '0';              // the digit there
    std::uint32_t list = 0;        // its RegistrationForeignCountries line
};

Places PlacesOf(const std::string& text, int offices) {
    const int middle = offices / 2;
    Places places;
    const std::string listing = "\n" + UsersOfficeListing(middle);
    places.listing = LineAt(text, text.find(listing) + 1);
    const std::size_t section = text.find("\n[OfficeBranch" + std::to_string(middle) + "]\n");
    places.nextHeader = LineAt(text, text.find("\n[OfficeBranch" + std::to_string(middle + 1) + "]\n") + 1);
    const std::string key = "\nRegistrationLocalPhoneNumber=";
    const std::size_t number = text.find(key, section) + 1;
    const std::size_t end = text.find('\n', number);
    places.number = LineAt(text, number);
    places.lastDigit = static_cast<std::uint32_t>(end - number - 1);
    places.digit = text[end - 1];
    places.list = LineAt(text, text.find("\nRegistrationForeignCountries=", section) + 1);
    return places;
}

Json Position(std::uint32_t line, std::uint32_t character) {
    return {{"line", line}, {"character", character}};
}

Json Replace(std::uint32_t fromLine, std::uint32_t fromCharacter, std::uint32_t toLine, std::uint32_t toCharacter,
             const std::string& text) {
    return {{"range", {{"start", Position(fromLine, fromCharacter)}, {"end", Position(toLine, toCharacter)}}},
            {"text", text}};
}

// The tool's server in a process of its own, linting at once (no pause for
// typing), with this process as its editor.
class ServerProcess {
public:
    ServerProcess() {
        int toServer[2];
        int fromServer[2];
        if (::pipe2(toServer, O_CLOEXEC) != 0 || ::pipe2(fromServer, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        pid_ = SpawnTool({"lsp", "--debounce-ms", "0"}, toServer[0], fromServer[1]);
        ::close(toServer[0]);
        ::close(fromServer[1]);
        to_ = toServer[1];
        from_ = fromServer[0];
        writer_ = std::make_unique<tool::lsp::FrameWriter>(to_);
        Request("initialize", {{"capabilities", Json::object()}});
        Notify("initialized", Json::object());
    }
    // A server not stopped (a benchmark that failed midway) is killed.
    ~ServerProcess() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::close(to_);
        ::close(from_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Ends the server as an editor does; its peak memory, read while it
    // lives: after exec, the process's own.
    double Stop() {
        const double peak = PeakBytes();
        Request("shutdown", Json::object());
        Notify("exit", Json::object());
        ::close(to_);
        // Read to the end, so that a last message cannot hold the server up.
        char chunk[1 << 16];
        while (::read(from_, chunk, sizeof chunk) > 0) {
        }
        ::close(from_);
        Reap(pid_);
        pid_ = -1;
        return peak;
    }

    void SendText(const std::string& message) {
        if (!writer_->Write(message)) throw std::runtime_error("the server stopped reading");
    }
    void Notify(const std::string& method, Json params) {
        SendText(tool::lsp::MessageText(tool::lsp::Notification(method, std::move(params))));
    }
    void Change(std::int64_t version, Json changes) {
        Notify("textDocument/didChange",
               {{"textDocument", {{"uri", kUri}, {"version", version}}}, {"contentChanges", std::move(changes)}});
    }
    void Send(const std::string& method, Json params) {
        SendText(tool::lsp::MessageText(
            {{"jsonrpc", "2.0"}, {"id", ++id_}, {"method", method}, {"params", std::move(params)}}));
    }
    // The answer to the request sent last.
    Json Answer() {
        for (;;) {
            std::string body = NextBody();
            if (Noted(body)) continue;
            Json message = Json::parse(body);
            if (message.contains("id") && message["id"] == id_) return message;
        }
    }
    Json Request(const std::string& method, Json params) {
        Send(method, std::move(params));
        return Answer();
    }
    Json Ask(const std::string& method, Json position) {
        return Request(method, {{"textDocument", {{"uri", kUri}}}, {"position", std::move(position)}});
    }
    // Reads until the diagnostics of `version`, or of a later one, arrive.
    void AwaitDiagnostics(std::int64_t version) {
        while (published_ < version) {
            std::string body = NextBody();
            Noted(body);
        }
    }
    // The size of the last publication of diagnostics, which the server
    // writes whole after every analysis.
    std::size_t PublishedBytes() const { return diagnostics_.size(); }
    // The diagnostics last published, counted.
    std::size_t Diagnostics() const {
        std::size_t count = 0;
        for (std::size_t at = diagnostics_.find(R"({"range":)"); at != std::string::npos;
             at = diagnostics_.find(R"({"range":)", at + 1)) {
            ++count;
        }
        return count;
    }

private:
    double PeakBytes() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024;
        }
        throw std::runtime_error("no VmHWM in /proc/PID/status");
    }

    // Takes a publication of diagnostics, unparsed: what an editor makes of
    // them is its own time.
    bool Noted(std::string& body) {
        static constexpr std::string_view kPublished = R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics")";
        if (!std::string_view(body).starts_with(kPublished)) return false;
        const std::size_t version = body.find(R"("version":)");
        if (version != std::string::npos && version < 1024) {
            published_ = std::stoll(body.substr(version + 10, 20));
            diagnostics_ = std::move(body);
        }
        return true;
    }

    // The next message's body, whatever its size.
    std::string NextBody() {
        for (;;) {
            const std::size_t headers = buffer_.find("\r\n\r\n");
            if (headers != std::string::npos) {
                std::string header = buffer_.substr(0, headers);
                std::transform(header.begin(), header.end(), header.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                const std::size_t field = header.find("content-length:");
                if (field == std::string::npos) throw std::runtime_error("a message without its length");
                const std::size_t length = std::stoull(header.substr(field + 15));
                const std::size_t begin = headers + 4;
                if (buffer_.size() - begin >= length) {
                    std::string body = buffer_.substr(begin, length);
                    buffer_.erase(0, begin + length);
                    return body;
                }
            }
            const ssize_t read = ::read(from_, chunk_.data(), chunk_.size());
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) throw std::runtime_error("the server ended");
            buffer_.append(chunk_.data(), static_cast<std::size_t>(read));
        }
    }

    pid_t pid_ = -1;
    int to_ = -1;
    int from_ = -1;
    std::unique_ptr<tool::lsp::FrameWriter> writer_;
    std::string buffer_;
    std::vector<char> chunk_ = std::vector<char>(std::size_t{1} << 20);
    std::int64_t id_ = 0;
    std::int64_t published_ = 0;
    std::string diagnostics_;
};

// A server with the profile open and linted once.
std::unique_ptr<ServerProcess> OpenedServer(const UsersProfile& profile) {
    auto server = std::make_unique<ServerProcess>();
    server->SendText(profile.didOpen);
    server->AwaitDiagnostics(1);
    return server;
}

// The last digit of the middle office's number, changed or changed back.
Json DigitEdit(const Places& places, std::int64_t version) {
    const char digit = version % 2 == 0 ? static_cast<char>('0' + (places.digit - '0' + 1) % 10) : places.digit;
    return Json::array(
        {Replace(places.number, places.lastDigit, places.number, places.lastDigit + 1, std::string(1, digit))});
}

// The server's peak with an empty document open, linted, and a hover and a
// completion asked: what every other peak is measured above.
double EmptySessionPeak() {
    static const double kPeak = [] {
        const std::unique_ptr<ServerProcess> server = OpenedServer(EmptyProfile());
        server->Ask("textDocument/hover", Position(0, 0));
        server->Ask("textDocument/completion", Position(0, 0));
        return server->Stop();
    }();
    return kPeak;
}

double EmptyCheckPeak() {
    static const double kPeak = RunTool({"check", EmptyProfile().file->Path()}).ended.peakBytes;
    return kPeak;
}

// vexmor show FILE 1080: read, parse, one country's answer; the yardstick.
void Show(benchmark::State& state, UsersNumbers numbers, int offices) {
    const UsersProfile& profile = Profile(numbers, offices);
    // Once untimed: the first run after writing the file pays for what later
    // ones find cached.
    RunShow(*profile.file);
    std::vector<double> times;
    double peak = 0;
    for (auto _ : state) {
        const ToolRun run = RunShow(*profile.file);
        if (run.ended.exitCode != 0) state.SkipWithError("show failed");
        state.SetIterationTime(run.seconds);
        times.push_back(run.seconds);
        peak = std::max(peak, run.ended.peakBytes);
    }
    std::vector<double>& kept = ShowTimes()[{numbers, offices}];
    kept.insert(kept.end(), times.begin(), times.end());
    state.counters["median_ms"] = Median(times) * 1e3;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["file_MB"] = static_cast<double>(profile.file->Size()) / 1e6;
}

// A whole vexmor check of the file: its report is written, to /dev/null.
void Check(benchmark::State& state, UsersNumbers numbers, int offices) {
    const UsersProfile& profile = Profile(numbers, offices);
    Timing timing(state, numbers, offices);
    double peak = 0;
    for (auto _ : state) {
        const ToolRun run = RunTool({"check", profile.file->Path()});
        if (run.ended.exitCode != 0 && run.ended.exitCode != 1) state.SkipWithError("check failed");
        timing.Add(run.seconds);
        peak = std::max(peak, run.ended.peakBytes);
    }
    timing.Report();
    ReportPeak(state, peak, EmptyCheckPeak(), profile.file->Size(), "x_file");
}

// didOpen to its diagnostics in a server just started; then, untimed, the
// rest of a short session for its peak memory.
void FirstAnalysis(benchmark::State& state, UsersNumbers numbers, int offices) {
    const UsersProfile& profile = Profile(numbers, offices);
    const Places places = PlacesOf(profile.text, offices);
    Timing timing(state, numbers, offices);
    double peak = 0;
    std::size_t diagnostics = 0;
    std::size_t published = 0;
    for (auto _ : state) {
        ServerProcess server;
        const auto start = Clock::now();
        server.SendText(profile.didOpen);
        server.AwaitDiagnostics(1);
        timing.Add(Since(start));
        diagnostics = server.Diagnostics();
        published = server.PublishedBytes();
        server.Ask("textDocument/hover", Position(places.number, 3));
        server.Ask("textDocument/completion", Position(places.list, 29));
        server.Change(2, DigitEdit(places, 2));
        server.Ask("textDocument/hover", Position(places.number, 3));
        server.AwaitDiagnostics(2);
        peak = std::max(peak, server.Stop());
    }
    timing.Report();
    state.counters["diagnostics"] = static_cast<double>(diagnostics);
    state.counters["published_MB"] = static_cast<double>(published) / 1e6;
    ReportPeak(state, peak, EmptySessionPeak(), profile.text.size(), "x_document");
}

// One digit of a number typed over, to the diagnostics of that text.
void EditDigit(benchmark::State& state, UsersNumbers numbers, int offices) {
    const UsersProfile& profile = Profile(numbers, offices);
    const Places places = PlacesOf(profile.text, offices);
    const std::unique_ptr<ServerProcess> server = OpenedServer(profile);
    Timing timing(state, numbers, offices);
    std::int64_t version = 1;
    for (auto _ : state) {
        ++version;
        const auto start = Clock::now();
        server->Change(version, DigitEdit(places, version));
        server->AwaitDiagnostics(version);
        timing.Add(Since(start));
    }
    timing.Report();
    state.counters["diagnostics"] = static_cast<double>(server->Diagnostics());
    state.counters["published_MB"] = static_cast<double>(server->PublishedBytes()) / 1e6;
}

// A new office pasted after the middle one, with its [Offices] line, in one
// change; taken out again, untimed. Each paste is another office, whose
// numbers the server has not judged yet.
void PasteOffice(benchmark::State& state, UsersNumbers numbers, int offices) {
    const UsersProfile& profile = Profile(numbers, offices);
    const Places places = PlacesOf(profile.text, offices);
    const std::unique_ptr<ServerProcess> server = OpenedServer(profile);
    Timing timing(state, numbers, offices);
    std::int64_t version = 1;
    int pasted = offices;
    std::size_t diagnostics = 0;
    for (auto _ : state) {
        const std::string section = UsersOfficeSection(pasted, numbers) + "\n";
        const std::string listing = UsersOfficeListing(pasted++);
        const auto lines = static_cast<std::uint32_t>(std::count(section.begin(), section.end(), '\n'));
        const std::uint32_t after = places.listing + 1;
        const Json paste = Json::array(
            {Replace(places.nextHeader, 0, places.nextHeader, 0, section), Replace(after, 0, after, 0, listing)});
        const auto start = Clock::now();
        server->Change(++version, paste);
        server->AwaitDiagnostics(version);
        timing.Add(Since(start));
        diagnostics = server->Diagnostics();
        server->Change(++version, Json::array({Replace(after, 0, after + 1, 0, ""),
                                               Replace(places.nextHeader, 0, places.nextHeader + lines, 0, "")}));
        server->AwaitDiagnostics(version);
    }
    timing.Report();
    state.counters["diagnostics"] = static_cast<double>(diagnostics);
}

// The middle office's [Offices] line deleted; put back again, untimed.
void DeleteListing(benchmark::State& state, UsersNumbers numbers, int offices) {
    const UsersProfile& profile = Profile(numbers, offices);
    const Places places = PlacesOf(profile.text, offices);
    const std::unique_ptr<ServerProcess> server = OpenedServer(profile);
    Timing timing(state, numbers, offices);
    std::int64_t version = 1;
    std::size_t diagnostics = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        server->Change(++version, Json::array({Replace(places.listing, 0, places.listing + 1, 0, "")}));
        server->AwaitDiagnostics(version);
        timing.Add(Since(start));
        diagnostics = server->Diagnostics();
        server->Change(++version,
                       Json::array({Replace(places.listing, 0, places.listing, 0, UsersOfficeListing(offices / 2))}));
        server->AwaitDiagnostics(version);
    }
    timing.Report();
    state.counters["diagnostics"] = static_cast<double>(diagnostics);
}

// A request answered from the last analysis; the first of them, which also
// finds every country's answers, is timed on its own (first_ms).
void Settled(benchmark::State& state, UsersNumbers numbers, int offices, const char* method, bool onList) {
    const UsersProfile& profile = Profile(numbers, offices);
    const Places places = PlacesOf(profile.text, offices);
    const Json at = onList ? Position(places.list, 29) : Position(places.number, 3);
    const std::unique_ptr<ServerProcess> server = OpenedServer(profile);
    const auto first = Clock::now();
    server->Ask(method, at);
    state.counters["first_ms"] = Since(first) * 1e3;
    Timing timing(state, numbers, offices);
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(server->Ask(method, at));
        timing.Add(Since(start));
    }
    timing.Report();
}

// The same request sent right behind a didChange, so that it is answered
// while that text is linted: from the request to its answer.
void WhileLinting(benchmark::State& state, UsersNumbers numbers, int offices, const char* method, bool onList) {
    const UsersProfile& profile = Profile(numbers, offices);
    const Places places = PlacesOf(profile.text, offices);
    const Json at = onList ? Position(places.list, 29) : Position(places.number, 3);
    const std::unique_ptr<ServerProcess> server = OpenedServer(profile);
    server->Ask(method, at);
    Timing timing(state, numbers, offices);
    std::int64_t version = 1;
    for (auto _ : state) {
        ++version;
        server->Change(version, DigitEdit(places, version));
        const auto start = Clock::now();
        server->Ask(method, at);
        timing.Add(Since(start));
        server->AwaitDiagnostics(version);
    }
    timing.Report();
}

void Hover(benchmark::State& state, UsersNumbers numbers, int offices) {
    Settled(state, numbers, offices, "textDocument/hover", false);
}
void Completion(benchmark::State& state, UsersNumbers numbers, int offices) {
    Settled(state, numbers, offices, "textDocument/completion", true);
}
void HoverWhileLinting(benchmark::State& state, UsersNumbers numbers, int offices) {
    WhileLinting(state, numbers, offices, "textDocument/hover", false);
}
void CompletionWhileLinting(benchmark::State& state, UsersNumbers numbers, int offices) {
    WhileLinting(state, numbers, offices, "textDocument/completion", true);
}

// A measurement: its benchmark's name and the table's row for its time.
struct Measurement {
    const char* name;
    const char* row;
    void (*run)(benchmark::State&, UsersNumbers, int);
};

constexpr Measurement kMeasurements[] = {
    {"Show", "show FILE 1080 (the yardstick, median)", &Show},
    {"Check", "check FILE", &Check},
    {"FirstAnalysis", "lsp: didOpen → diagnostics", &FirstAnalysis},
    {"EditDigit", "lsp: one digit edited → diagnostics", &EditDigit},
    {"PasteOffice", "lsp: one office pasted → diagnostics", &PasteOffice},
    {"DeleteListing", "lsp: one [Offices] line deleted → diagnostics", &DeleteListing},
    {"Hover", "lsp: hover", &Hover},
    {"Completion", "lsp: completion", &Completion},
    {"HoverWhileLinting", "lsp: hover while an analysis runs", &HoverWhileLinting},
    {"CompletionWhileLinting", "lsp: completion while an analysis runs", &CompletionWhileLinting},
};

std::string BenchmarkName(const Measurement& measurement, UsersNumbers numbers, int offices) {
    return std::string("BM_Users") + measurement.name + "/" + UsersNumbersName(numbers) + "/" + std::to_string(offices);
}

// The console's report, then every figure again as one table: a row per
// measurement, a column per size and kind of numbers.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            // BM_UsersCheck/valid/100, less what the library appends (/min_time:..., /manual_time).
            const std::string name = run.benchmark_name();
            std::size_t end = name.find('/');
            for (int part = 0; part < 2 && end != std::string::npos; ++part) end = name.find('/', end + 1);
            cells_[name.substr(0, end)] = run;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintTable(std::ostream& out) const {
        if (cells_.empty()) return;
        out << "\n| measurement |";
        for (const int offices : kOfficeCounts) {
            for (const UsersNumbers numbers : kNumberKinds)
                out << ' ' << offices << ' ' << UsersNumbersName(numbers) << " |";
        }
        out << "\n|---|";
        for (std::size_t i = 0; i < std::size(kOfficeCounts) * std::size(kNumberKinds); ++i) out << "---|";
        out << '\n';
        for (const Measurement& measurement : kMeasurements) {
            Row(
                out, measurement.row,
                [&](const Run& run, double yardstick) {
                    if (measurement.run == &Show) return Figure(yardstick * 1e3, "ms");
                    const double time = run.GetAdjustedRealTime();
                    return Figure(time, "ms") + " ×" + Figure(time / 1e3 / yardstick, "");
                },
                measurement.name);
        }
        const auto memory = [](const char* ratio) {
            return [ratio](const Run& run, double) {
                return Figure(Counter(run, "growth_MB"), "MB") + " ×" + Figure(Counter(run, ratio), "");
            };
        };
        Row(out, "check: peak memory above an empty profile (× file)", memory("x_file"), "Check");
        Row(out, "lsp: peak memory above an empty document (× document)", memory("x_document"), "FirstAnalysis");
        Row(
            out, "show: peak memory", [](const Run& run, double) { return Figure(Counter(run, "peak_MB"), "MB"); },
            "Show");
    }

private:
    static double Counter(const Run& run, const char* name) {
        const auto found = run.counters.find(name);
        return found == run.counters.end() ? 0.0 : found->second.value;
    }

    // Three significant digits from 1 up, two below: enough to read a ratio by.
    static std::string Figure(double value, const char* unit) {
        std::ostringstream text;
        if (value >= 1) {
            text << std::fixed << std::setprecision(value >= 100 ? 0 : value >= 10 ? 1 : 2);
        } else {
            text << std::setprecision(2);
        }
        text << value;
        if (*unit != '\0') text << ' ' << unit;
        return text.str();
    }

    template <typename Cell>
    void Row(std::ostream& out, const char* label, const Cell& cell, const char* measurement) const {
        out << "| " << label << " |";
        for (const int offices : kOfficeCounts) {
            for (const UsersNumbers numbers : kNumberKinds) {
                const auto found = cells_.find(std::string("BM_Users") + measurement + "/" + UsersNumbersName(numbers) +
                                               "/" + std::to_string(offices));
                out << ' '
                    << (found == cells_.end() ? std::string("–") : cell(found->second, Yardstick(numbers, offices)))
                    << " |";
            }
        }
        out << '\n';
    }

    std::map<std::string, Run> cells_;
};

}  // namespace
}  // namespace vexmor::bench

int main(int argc, char** argv) {
    using namespace vexmor::bench;
    Launcher::Start();
    for (const Measurement& measurement : kMeasurements) {
        for (const int offices : kOfficeCounts) {
            for (const UsersNumbers numbers : kNumberKinds) {
                benchmark::internal::Benchmark* registered =
                    benchmark::RegisterBenchmark(BenchmarkName(measurement, numbers, offices).c_str(),
                                                 [&measurement, numbers, offices](benchmark::State& state) {
                                                     measurement.run(state, numbers, offices);
                                                 });
                registered->UseManualTime()->Unit(benchmark::kMillisecond);
                // The yardstick of every other row: measured longer, for a steadier figure.
                if (measurement.run == &Show) registered->MinTime(2.0);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(std::cout);
    benchmark::Shutdown();
    return 0;
}
