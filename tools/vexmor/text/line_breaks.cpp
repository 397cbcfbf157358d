#include "vexmor/text/line_breaks.h"

namespace vexmor::tool {

std::size_t FindLineBreak(std::string_view text, std::size_t from) {
    for (std::size_t at = from; at < text.size(); ++at) {
        if (text[at] == '\n' || text[at] == '\r') return at;
    }
    return std::string_view::npos;
}

std::size_t LineStartOf(std::string_view text, std::size_t offset) {
    std::size_t at = offset < text.size() ? offset : text.size();
    while (at > 0 && text[at - 1] != '\n' && text[at - 1] != '\r') --at;
    return at;
}

}  // namespace vexmor::tool
