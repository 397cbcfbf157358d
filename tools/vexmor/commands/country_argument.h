// Country arguments on the command line: an identifier or a name.
#ifndef VEXMOR_TOOLS_COUNTRY_ARGUMENT_H
#define VEXMOR_TOOLS_COUNTRY_ARGUMENT_H

#include <string>
#include <vector>

#include "country/country_table.h"

namespace vexmor::tool {

// The row for "1222", "united states of america" or any other letter case of a
// name, blanks around it ignored; an identifier counts by its low 16 bits, as
// the library counts it (66758 is 1222). For an argument that names no
// country, says which on standard error, with the closest names, and returns
// null.
const CountryInfo* ResolveCountry(const std::string& argument);

// Up to `count` names closest to `text` (edit distance, ignoring case).
std::vector<std::string> ClosestCountryNames(const std::string& text, std::size_t count);

}  // namespace vexmor::tool

#endif
