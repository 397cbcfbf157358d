// vexmor lsp's message loop, in this process, on a session read from the
// input: pieces between kPieceBreak lines, each a message body that is framed
// with its right Content-Length (a piece that starts as JSON does) or bytes
// sent as they stand (partial frames, wrong lengths, bad headers, noise). The
// server reads them from a file as from a client that then closes its end,
// and must come to an end (a stall is a timeout) and write nothing but whole
// frames of JSON-RPC messages. Before that the frames alone, read from the
// whole session at once and from a pipe piece by piece, must be the same
// messages, and a reader that says a frame is waiting must not then wait.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "vexmor/lsp/json_rpc.h"
#include "vexmor/lsp/server.h"

namespace vexmor::fuzz {
namespace {

constexpr std::string_view kPieceBreak = "\n===\n";

// The session's pieces as the client writes them, each framed or not.
std::vector<std::string> Pieces(std::string_view input) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at <= input.size();) {
        std::size_t end = input.find(kPieceBreak, at);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view piece = input.substr(at, end - at);
        std::string bytes;
        if (!piece.empty() && (piece.front() == '{' || piece.front() == '[' || piece.front() == '"')) {
            bytes = "Content-Length: " + std::to_string(piece.size()) + "\r\n\r\n";
        }
        bytes += piece;
        pieces.push_back(std::move(bytes));
        at = end + kPieceBreak.size();
    }
    return pieces;
}

// A file of its own in memory, holding `bytes`, read from its start.
int MemoryFile(std::string_view bytes) {
    const int fd = memfd_create("lsp-session", MFD_CLOEXEC);
    FUZZ_CHECK(fd >= 0, "memfd_create failed");
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + written, bytes.size() - written);
        FUZZ_CHECK(wrote > 0, "cannot write the session");
        written += static_cast<std::size_t>(wrote);
    }
    FUZZ_CHECK(::lseek(fd, 0, SEEK_SET) == 0, "lseek failed");
    return fd;
}

std::string ReadAll(int fd) {
    FUZZ_CHECK(::lseek(fd, 0, SEEK_SET) == 0, "lseek failed");
    std::string text;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        FUZZ_CHECK(got >= 0, "cannot read what the server wrote");
        if (got == 0) return text;
        text.append(chunk, static_cast<std::size_t>(got));
    }
}

// Every byte the server wrote is in a frame of one JSON-RPC message.
void CheckOutput(std::string_view out) {
    constexpr std::string_view kHeader = "Content-Length: ";
    while (!out.empty()) {
        FUZZ_CHECK(out.starts_with(kHeader), "output that is no frame: %.40s", std::string(out).c_str());
        const std::size_t end = out.find("\r\n\r\n");
        FUZZ_CHECK(end != std::string_view::npos, "a frame's header is not ended");
        const std::string digits(out.substr(kHeader.size(), end - kHeader.size()));
        FUZZ_CHECK(!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos,
                   "a Content-Length of \"%s\"", digits.c_str());
        const std::size_t length = std::stoul(digits);
        FUZZ_CHECK(out.size() - end - 4 >= length, "a frame of %zu bytes is cut", length);
        const tool::lsp::Json message = tool::lsp::Json::parse(out.substr(end + 4, length), nullptr, false);
        FUZZ_CHECK(message.is_object() && message.value("jsonrpc", "") == "2.0", "a frame that is no message");
        out.remove_prefix(end + 4 + length);
    }
}

using tool::lsp::Frame;
using tool::lsp::FrameReader;

// The bodies of the messages read, in order.
std::vector<std::string> Bodies(const std::vector<Frame>& frames) {
    std::vector<std::string> bodies;
    for (const Frame& frame : frames) {
        if (frame.kind == Frame::Kind::Message) bodies.push_back(frame.body);
    }
    return bodies;
}

// The frames read from the whole session at once, and from a pipe that the
// pieces come down one by one, each followed by what the reader says is
// waiting: a reader that says a frame is waiting must hand it over without
// waiting for more (a wait would hang here), and how the bytes arrive must
// not change the messages read.
void CheckFraming(const std::vector<std::string>& pieces, const std::string& whole) {
    std::vector<Frame> atOnce;
    {
        const int fd = MemoryFile(whole);
        FrameReader reader(fd);
        for (Frame frame = reader.Next(); frame.kind != Frame::Kind::End; frame = reader.Next()) {
            atOnce.push_back(std::move(frame));
        }
        ::close(fd);
    }
    std::vector<Frame> inPieces;
    int fds[2];
    FUZZ_CHECK(::pipe(fds) == 0, "pipe failed");
    {
        FrameReader reader(fds[0]);
        for (const std::string& piece : pieces) {
            // A pipe holds 64 KiB; the reader empties it each time it is asked.
            for (std::size_t at = 0; at < piece.size(); at += 16384) {
                const std::size_t count = std::min<std::size_t>(16384, piece.size() - at);
                FUZZ_CHECK(::write(fds[1], piece.data() + at, count) == static_cast<ssize_t>(count),
                           "cannot write to the pipe");
                while (reader.HasMoreWaiting()) inPieces.push_back(reader.Next());
            }
        }
        ::close(fds[1]);
        for (Frame frame = reader.Next(); frame.kind != Frame::Kind::End; frame = reader.Next()) {
            inPieces.push_back(std::move(frame));
        }
    }
    ::close(fds[0]);
    FUZZ_CHECK(Bodies(atOnce) == Bodies(inPieces), "%zu messages read at once, %zu piece by piece",
               Bodies(atOnce).size(), Bodies(inPieces).size());
}

// Takes every byte and keeps none.
class NullBuffer final : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

}  // namespace
}  // namespace vexmor::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The server's log lines would drown libFuzzer's own.
    static vexmor::fuzz::NullBuffer discarded;
    std::cerr.rdbuf(&discarded);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexmor::fuzz;
    const std::vector<std::string> pieces = Pieces(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string session;
    for (const std::string& piece : pieces) session += piece;
    CheckFraming(pieces, session);
    const int input = MemoryFile(session);
    const int output = MemoryFile("");
    {
        vexmor::tool::lsp::Server server(input, output, std::chrono::milliseconds(0), std::chrono::milliseconds(0));
        const int status = server.Run();
        FUZZ_CHECK(status == 0 || status == 1, "the server ended with %d", status);
    }
    CheckOutput(ReadAll(output));
    ::close(input);
    ::close(output);
    return 0;
}
