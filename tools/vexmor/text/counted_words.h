// Counts in words, as every message and report of the tool says them.
#ifndef VEXMOR_TOOLS_COUNTED_WORDS_H
#define VEXMOR_TOOLS_COUNTED_WORDS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexmor::tool {

// "1 error", "3 errors"; "2 countries" with the plural given for a noun that
// does not take an s.
std::string Plural(std::size_t count, std::string_view word, std::string_view plural = {});

// "a, b, c and 4 more": the first `shown` items, and how many are left out.
std::string ListSome(const std::vector<std::string>& items, std::size_t shown);

// " and 4 more" after what is shown of a list; "" when nothing is left out.
std::string AndMore(std::size_t more);

}  // namespace vexmor::tool

#endif
