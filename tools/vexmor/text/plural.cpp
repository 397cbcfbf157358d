#include "vexmor/text/plural.h"

namespace vexmor::tool {

std::string Plural(std::size_t count, std::string_view word, std::string_view plural) {
    std::string text = std::to_string(count) + " ";
    if (count == 1) return text.append(word);
    return plural.empty() ? text.append(word).append("s") : text.append(plural);
}

}  // namespace vexmor::tool
