#include "vexmor/text/edit_distance.h"

#include <algorithm>
#include <vector>

#include "base/ascii.h"

namespace vexmor::tool {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = FoldAsciiCase(c);
    }
    return lower;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace vexmor::tool
