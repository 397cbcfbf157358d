#include "vexmor/lsp/framing.h"

#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "base/ascii.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool::lsp {
namespace {

constexpr std::string_view kLengthHeader = "content-length";
// A header block longer than this is no header block.
constexpr std::size_t kMaxHeaderBytes = 8192;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Whether bytes before a Content-Length header are only the other headers
// of its block (Content-Type) or blank lines between messages.
bool OnlyHeaderLines(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string_view::npos) return false;
        const std::string_view line = bytes.substr(at, end - at);
        if (!line.empty() && line.find(':') == std::string_view::npos) return false;
        if (line.empty() && at != 0) return false;  // a block ended without a length
        at = end + 2;
    }
    return true;
}

}  // namespace

bool FrameReader::Fill(bool wait) {
    if (ended_) return false;
    if (!wait) {
        pollfd ready{fd_, POLLIN, 0};
        if (::poll(&ready, 1, 0) <= 0) return false;
    }
    if (start_ > 0 && start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    } else if (start_ > (std::size_t{1} << 20)) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ended_ = true;
            return false;
        }
        std::size_t taken = static_cast<std::size_t>(got);
        const std::size_t dropped = std::min(skip_, taken);
        skip_ -= dropped;
        buffer_.append(chunk + dropped, taken - dropped);
        return true;
    }
}

std::size_t FrameReader::HeaderBlockSize() const {
    const std::string_view unread = std::string_view(buffer_).substr(start_);
    const std::size_t end = unread.find("\r\n\r\n");
    return end == std::string_view::npos ? 0 : end + 4;
}

std::size_t FrameReader::NextLengthHeader() const {
    const std::string_view unread = std::string_view(buffer_).substr(start_);
    for (std::size_t at = 0; at + kLengthHeader.size() <= unread.size(); ++at) {
        if (FoldAsciiCase(unread[at]) == 'c' &&
            EqualIgnoringAsciiCase(unread.substr(at, kLengthHeader.size()), kLengthHeader)) {
            return start_ + at;
        }
    }
    return std::string::npos;
}

Frame FrameReader::ParseHeaders(std::string_view block, std::size_t& length) const {
    for (std::size_t at = 0; at < block.size();) {
        const std::size_t end = block.find("\r\n", at);
        const std::string_view line = block.substr(at, end - at);
        at = end + 2;
        if (line.empty()) break;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            return Frame{Frame::Kind::BadHeader, {}, "a header line without ':': \"" + TerminalSafe(line) + "\""};
        }
        // Content-Type and the other headers are passed over.
        if (!EqualIgnoringAsciiCase(Trimmed(line.substr(0, colon)), kLengthHeader)) continue;
        const std::string_view value = Trimmed(line.substr(colon + 1));
        std::size_t parsed = 0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (value.empty() || error != std::errc() || rest != value.data() + value.size()) {
            return Frame{Frame::Kind::BadHeader, {}, "Content-Length is no length: \"" + TerminalSafe(value) + "\""};
        }
        length = parsed;
        return Frame{Frame::Kind::Message, {}, {}};
    }
    return Frame{Frame::Kind::BadHeader, {}, "a header without Content-Length"};
}

Frame FrameReader::Next() {
    for (;;) {
        // A message starts with its headers; what stands before the next
        // Content-Length that is no header is skipped, and said once.
        const std::size_t header = NextLengthHeader();
        if (header == std::string::npos) {
            if (buffer_.size() - start_ > kMaxHeaderBytes) {
                // Keep a tail that may hold the start of a header.
                start_ = buffer_.size() - kLengthHeader.size();
                if (!resyncing_) {
                    resyncing_ = true;
                    return Frame{Frame::Kind::BadHeader, {}, "bytes that are no message, skipped"};
                }
            }
            if (!Fill(true)) return Frame{};
            continue;
        }
        const std::string_view before = std::string_view(buffer_).substr(start_, header - start_);
        // The headers ahead of Content-Length in its block stay with it.
        if (!OnlyHeaderLines(before)) {
            start_ = header;
            if (!resyncing_) {
                resyncing_ = true;
                return Frame{Frame::Kind::BadHeader, {}, "bytes that are no message, skipped"};
            }
        }
        resyncing_ = false;
        const std::size_t headerSize = HeaderBlockSize();
        if (headerSize == 0) {
            if (buffer_.size() - start_ > kMaxHeaderBytes) {
                start_ = header + kLengthHeader.size();
                resyncing_ = true;
                return Frame{Frame::Kind::BadHeader, {}, "a header block longer than 8 KiB"};
            }
            if (!Fill(true)) return Frame{};
            continue;
        }
        std::size_t length = 0;
        Frame frame = ParseHeaders(std::string_view(buffer_).substr(start_, headerSize), length);
        start_ += headerSize;
        if (frame.kind != Frame::Kind::Message) {
            // Its body's length is unknown: the next message is looked for.
            resyncing_ = true;
            return frame;
        }
        if (length > kMaxMessageBytes) {
            const std::size_t buffered = std::min(length, buffer_.size() - start_);
            start_ += buffered;
            skip_ = length - buffered;
            return Frame{Frame::Kind::TooLarge,
                         {},
                         "a message of " + std::to_string(length) + " bytes, over the limit of 64 MiB"};
        }
        while (buffer_.size() - start_ < length) {
            if (!Fill(true)) return Frame{};
        }
        frame.body = buffer_.substr(start_, length);
        start_ += length;
        return frame;
    }
}

bool FrameReader::HasMoreWaiting() {
    while (Fill(false)) {
    }
    return NextLengthHeader() != std::string::npos && HeaderBlockSize() != 0;
}

bool FrameWriter::Write(std::string_view body) {
    const std::string header = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    const std::lock_guard<std::mutex> lock(mutex_);
    if (broken_) return false;
    // Header and body in one call, the body never copied: it may be large.
    std::size_t headerLeft = header.size();
    std::size_t bodyLeft = body.size();
    while (headerLeft + bodyLeft > 0) {
        iovec parts[2] = {{const_cast<char*>(header.data() + header.size() - headerLeft), headerLeft},
                          {const_cast<char*>(body.data() + body.size() - bodyLeft), bodyLeft}};
        const ssize_t wrote = ::writev(fd_, parts, 2);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            broken_ = true;
            errno_ = wrote < 0 ? errno : EIO;
            return false;
        }
        auto written = static_cast<std::size_t>(wrote);
        const std::size_t fromHeader = std::min(written, headerLeft);
        headerLeft -= fromHeader;
        bodyLeft -= written - fromHeader;
    }
    return true;
}

bool FrameWriter::Broken() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return broken_;
}

int FrameWriter::Errno() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return errno_;
}

}  // namespace vexmor::tool::lsp
