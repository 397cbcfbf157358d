// A count with its noun, as every message and report of the tool says one.
#ifndef VEXMOR_TOOLS_PLURAL_H
#define VEXMOR_TOOLS_PLURAL_H

#include <cstddef>
#include <string>
#include <string_view>

namespace vexmor::tool {

// "1 error", "3 errors"; "2 countries" with the plural given for a noun that
// does not take an s.
std::string Plural(std::size_t count, std::string_view word, std::string_view plural = {});

}  // namespace vexmor::tool

#endif
