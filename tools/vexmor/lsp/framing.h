// The base protocol: messages framed by a Content-Length header, read from
// and written to file descriptors (the server's standard input and output).
#ifndef VEXMOR_TOOLS_LSP_FRAMING_H
#define VEXMOR_TOOLS_LSP_FRAMING_H

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace vexmor::tool::lsp {

// No client sends a message this large; one that says it will is answered
// with an error and its body skipped unread, so it never sits in memory.
inline constexpr std::size_t kMaxMessageBytes = std::size_t{64} << 20;

struct Frame {
    enum class Kind {
        Message,    // `body` holds one message
        BadHeader,  // a header block without a usable Content-Length; `problem` says why
        TooLarge,   // a body over kMaxMessageBytes, skipped
        End,        // the input ended (between messages or inside one)
    };
    Kind kind = Kind::End;
    std::string body;
    std::string problem;
};

class FrameReader {
public:
    explicit FrameReader(int fd) : fd_(fd) {}
    // The next frame; blocks until one is whole or the input ends.
    Frame Next();
    // Whether a whole frame is already buffered or readable without
    // waiting, read into the buffer meanwhile: then Next() does not block.
    bool HasMoreWaiting();

private:
    // Reads more bytes into the buffer; false at the end of the input.
    bool Fill(bool wait);
    // The next frame out of the bytes buffered, if they hold a whole one.
    std::optional<Frame> Buffered();
    // Where the next "Content-Length" stands in the buffer, in any letter case.
    std::size_t NextLengthHeader() const;
    Frame ParseHeaders(std::string_view block, std::size_t& length) const;

    int fd_;
    std::string buffer_;
    std::size_t start_ = 0;                  // where the unread bytes begin
    std::size_t skip_ = 0;                   // bytes of an oversized body still to drop
    std::optional<std::size_t> bodyLength_;  // headers read, the body still coming
    std::optional<Frame> waiting_;           // taken out by HasMoreWaiting, for Next
    bool ended_ = false;
    bool resyncing_ = false;  // after a bad header: skipping to the next message, said already
};

// Writes whole framed messages; one writer at a time. After a failed write
// (the client closed its end) every later write fails at once.
class FrameWriter {
public:
    explicit FrameWriter(int fd) : fd_(fd) {}
    bool Write(std::string_view body);
    bool Broken() const;
    int Errno() const;

private:
    int fd_;
    mutable std::mutex mutex_;
    bool broken_ = false;
    int errno_ = 0;
};

}  // namespace vexmor::tool::lsp

#endif
