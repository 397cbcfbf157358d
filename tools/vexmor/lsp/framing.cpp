#include "vexmor/lsp/framing.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "base/ascii.h"
#include "vexmor/platform/file_streams.h"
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

// Whether `bytes` are whole header lines ("Name: value", each ended by a line
// break), as the headers ahead of Content-Length in its block are.
bool OnlyHeaderLines(std::string_view bytes) {
    if (!bytes.empty() && bytes.back() != '\n') return false;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find('\n', at);
        std::string_view line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.find(':') == std::string_view::npos) return false;
        at = end + 1;
    }
    return true;
}

// The first blank line of a header block, whichever line ends it has: where
// it starts, where the block ends after it, and whether some line of the
// block ends in LF alone (which the protocol does not allow, so such a block
// gets an error answer; waiting for CR LF CR LF would stall its client).
struct BlankLine {
    std::size_t at = std::string_view::npos;  // npos: the block is not whole yet
    std::size_t end = 0;
    bool bareLineFeed = false;
};

BlankLine FindBlankLine(std::string_view block) {
    block = block.substr(0, kMaxHeaderBytes);
    BlankLine blank;
    for (std::size_t at = 0;;) {
        const std::size_t newline = block.find('\n', at);
        if (newline == std::string_view::npos) return BlankLine{};
        const bool carriageReturn = newline > at && block[newline - 1] == '\r';
        blank.bareLineFeed = blank.bareLineFeed || !carriageReturn;
        if (newline - at == (carriageReturn ? 1u : 0u)) {
            blank.at = at;
            blank.end = newline + 1;
            return blank;
        }
        at = newline + 1;
    }
}

// Where the bytes after the last blank line of `bytes` start; 0 when none
// is blank. A blank line ends a block, so nothing before it belongs to the
// block of a Content-Length that comes after.
std::size_t AfterLastBlankLine(std::string_view bytes) {
    std::size_t after = 0;
    for (std::size_t at = 0;;) {
        const std::size_t newline = bytes.find('\n', at);
        if (newline == std::string_view::npos) return after;
        if (newline == at || (newline == at + 1 && bytes[at] == '\r')) after = newline + 1;
        at = newline + 1;
    }
}

}  // namespace

bool FrameReader::Fill(bool wait) {
    if (ended_) return false;
    if (!wait && !InputReady(fd_)) return false;
    if (start_ > 0 && start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    } else if (start_ > (std::size_t{1} << 20)) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    char chunk[65536];
    const long got = ReadSome(fd_, chunk, sizeof chunk);
    if (got <= 0) {
        ended_ = true;
        return false;
    }
    const auto taken = static_cast<std::size_t>(got);
    const std::size_t dropped = std::min(skip_, taken);
    skip_ -= dropped;
    buffer_.append(chunk + dropped, taken - dropped);
    return true;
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

std::optional<Frame> FrameReader::Buffered() {
    for (;;) {
        if (bodyLength_) {
            if (buffer_.size() - start_ < *bodyLength_) return std::nullopt;
            Frame frame{Frame::Kind::Message, buffer_.substr(start_, *bodyLength_), {}};
            start_ += *bodyLength_;
            bodyLength_.reset();
            return frame;
        }
        // Blank lines between messages are passed over.
        for (std::string_view unread = std::string_view(buffer_).substr(start_);;
             unread = std::string_view(buffer_).substr(start_)) {
            if (unread.starts_with("\r\n")) {
                start_ += 2;
            } else if (unread.starts_with('\n')) {
                start_ += 1;
            } else {
                break;
            }
        }
        const std::string_view unread = std::string_view(buffer_).substr(start_);
        // A message starts with its headers; what stands before the next
        // Content-Length that is no header is skipped, and said once.
        const std::size_t header = NextLengthHeader();
        if (header == std::string::npos) {
            // A whole block without a length is answered now: its client may
            // be waiting for that answer before it sends anything more.
            const BlankLine blank = FindBlankLine(unread);
            if (blank.at != std::string_view::npos) {
                const bool headers = blank.at > 0 && OnlyHeaderLines(unread.substr(0, blank.at));
                start_ += blank.end;
                if (headers || !resyncing_) {
                    resyncing_ = true;
                    return Frame{Frame::Kind::BadHeader,
                                 {},
                                 headers ? "a header without Content-Length" : "bytes that are no message, skipped"};
                }
                continue;
            }
            if (unread.size() > kMaxHeaderBytes) {
                // Keep a tail that may hold the start of a header.
                start_ = buffer_.size() - kLengthHeader.size();
                if (!resyncing_) {
                    resyncing_ = true;
                    return Frame{Frame::Kind::BadHeader, {}, "bytes that are no message, skipped"};
                }
            }
            return std::nullopt;
        }
        // The headers ahead of Content-Length in its block stay with it; the
        // rest is skipped, as it is when it comes before the Content-Length.
        const std::string_view before = unread.substr(0, header - start_);
        const std::size_t blockStart = AfterLastBlankLine(before);
        const bool headersAhead = OnlyHeaderLines(before.substr(blockStart));
        if (blockStart > 0 || !headersAhead) {
            start_ = headersAhead ? start_ + blockStart : header;
            if (!resyncing_) {
                resyncing_ = true;
                return Frame{Frame::Kind::BadHeader, {}, "bytes that are no message, skipped"};
            }
        }
        resyncing_ = false;
        const BlankLine blank = FindBlankLine(std::string_view(buffer_).substr(start_));
        if (blank.at == std::string_view::npos) {
            if (buffer_.size() - start_ > kMaxHeaderBytes) {
                start_ = header + kLengthHeader.size();
                resyncing_ = true;
                return Frame{Frame::Kind::BadHeader, {}, "a header block longer than 8 KiB"};
            }
            return std::nullopt;
        }
        const std::string_view block = std::string_view(buffer_).substr(start_, blank.end);
        start_ += blank.end;
        if (blank.bareLineFeed) {
            // Its length may be anything: the next message is looked for.
            resyncing_ = true;
            return Frame{Frame::Kind::BadHeader, {}, "a header line that ends in LF alone, not CR LF"};
        }
        std::size_t length = 0;
        Frame frame = ParseHeaders(block, length);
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
        bodyLength_ = length;
    }
}

Frame FrameReader::Next() {
    if (waiting_) {
        Frame frame = std::move(*waiting_);
        waiting_.reset();
        return frame;
    }
    for (;;) {
        if (std::optional<Frame> frame = Buffered()) return std::move(*frame);
        if (!Fill(true)) return Frame{};
    }
}

bool FrameReader::HasMoreWaiting() {
    while (Fill(false)) {
    }
    if (!waiting_) waiting_ = Buffered();
    return waiting_.has_value();
}

bool FrameWriter::Write(std::string_view body) {
    const std::string header = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    const std::lock_guard<std::mutex> lock(mutex_);
    if (broken_) return false;
    // Header and body in one call, the body never copied: it may be large.
    std::size_t headerLeft = header.size();
    std::size_t bodyLeft = body.size();
    while (headerLeft + bodyLeft > 0) {
        const long wrote = WriteGathered(fd_, std::string_view(header).substr(header.size() - headerLeft),
                                         body.substr(body.size() - bodyLeft));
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
