// How the tool names countries in its messages, hovers and reports.
#ifndef VEXMOR_TOOLS_COUNTRY_WORDING_H
#define VEXMOR_TOOLS_COUNTRY_WORDING_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vexmor::tool {

// "Germany (1080)": a country's name and identifier.
std::string CountryLabel(std::uint16_t id);

// "Germany (1080), Austria (1014) and 3 more" (ListSome's way), "every
// country" for all of the table's, "none" for none.
std::string CountryNames(const std::vector<std::uint16_t>& countries, std::size_t shown);

}  // namespace vexmor::tool

#endif
