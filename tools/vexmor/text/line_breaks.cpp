#include "vexmor/text/line_breaks.h"

#include <algorithm>
#include <cstring>

namespace vexmor::tool {

std::size_t FindLineBreak(std::string_view text, std::size_t from) {
    // memchr for each of the two in a window a few lines long: fast for LF
    // and CRLF files, and a file of CR alone is not scanned to its end for
    // an LF at every line.
    constexpr std::size_t kWindow = 256;
    for (std::size_t at = from; at < text.size(); at += kWindow) {
        const std::size_t length = std::min(kWindow, text.size() - at);
        const char* const start = text.data() + at;
        const auto* const lf = static_cast<const char*>(std::memchr(start, '\n', length));
        const auto* const cr = static_cast<const char*>(
            std::memchr(start, '\r', lf != nullptr ? static_cast<std::size_t>(lf - start) : length));
        if (cr != nullptr) return at + static_cast<std::size_t>(cr - start);
        if (lf != nullptr) return at + static_cast<std::size_t>(lf - start);
    }
    return std::string_view::npos;
}

std::size_t LineStartOf(std::string_view text, std::size_t offset) {
    std::size_t at = offset < text.size() ? offset : text.size();
    while (at > 0 && text[at - 1] != '\n' && text[at - 1] != '\r') --at;
    return at;
}

}  // namespace vexmor::tool
