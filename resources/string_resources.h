// Seam: the string resources of the library's own module. On Windows they are
// the module's STRINGTABLE; on Linux a table compiled from the same data.
#ifndef VEXMOR_RESOURCES_STRING_RESOURCES_H
#define VEXMOR_RESOURCES_STRING_RESOURCES_H

#include <cstdint>
#include <string>

namespace vexmor {

// String resource 1: the default web address.
inline constexpr std::uint16_t kDefaultWebSiteId = 1;

// Replaces `text` with string resource `id`, whole, as 8-bit ANSI text; an
// identifier without a string gives the empty text. Throws std::bad_alloc when
// memory runs out.
void LoadStringResource(std::uint16_t id, std::string& text);

}  // namespace vexmor

#endif
