#include "vexmor/text/counted_words.h"

namespace vexmor::tool {

std::string Plural(std::size_t count, std::string_view word, std::string_view plural) {
    std::string text = std::to_string(count) + " ";
    if (count == 1) return text.append(word);
    return plural.empty() ? text.append(word).append("s") : text.append(plural);
}

std::string ListSome(const std::vector<std::string>& items, std::size_t shown) {
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < shown; ++i) text += (i == 0 ? "" : ", ") + items[i];
    if (items.size() > shown) text += " and " + std::to_string(items.size() - shown) + " more";
    return text;
}

}  // namespace vexmor::tool
