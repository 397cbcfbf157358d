#include "vexmor/text/counted_words.h"

#include <algorithm>

namespace vexmor::tool {

std::string Plural(std::size_t count, std::string_view word, std::string_view plural) {
    std::string text = std::to_string(count) + " ";
    if (count == 1) return text.append(word);
    return plural.empty() ? text.append(word).append("s") : text.append(plural);
}

std::string ListSome(const std::vector<std::string>& items, std::size_t shown) {
    const std::size_t named = std::min(items.size(), shown);
    std::string text;
    for (std::size_t i = 0; i < named; ++i) text += (i == 0 ? "" : ", ") + items[i];
    return text + AndMore(items.size() - named);
}

std::string AndMore(std::size_t more) {
    return more == 0 ? std::string() : " and " + std::to_string(more) + " more";
}

}  // namespace vexmor::tool
