// Country arguments on the command line: an identifier or a name.
#ifndef VEXMOR_TOOLS_COUNTRY_ARGUMENT_H
#define VEXMOR_TOOLS_COUNTRY_ARGUMENT_H

#include <string>
#include <string_view>
#include <vector>

#include "country/country_table.h"

namespace vexmor::tool {

// What a country argument names, said to no one.
struct CountryArgument {
    std::string argument;                  // without the blanks around it
    bool numeric = false;                  // digits only: an identifier
    const CountryInfo* country = nullptr;  // null for none
};
CountryArgument ReadCountryArgument(const std::string& given);

// The row for "1222", "united states of america" or any other letter case of a
// name, blanks around it ignored; an identifier counts by its low 16 bits, as
// the library counts it (66758 is 1222). For an argument that names no
// country, says which on standard error, with the closest names, and returns
// null.
const CountryInfo* ResolveCountry(const std::string& argument);

// Whether `profile` and `country`, a command's PROFILE and COUNTRY, were
// given the other way round: the first no file that can be read but a country,
// the second a file or a name ending in .ini. Says so on standard error, with
// the command as meant, and returns true; else says nothing.
bool SaysArgumentsSwapped(std::string_view command, const std::string& profile, const std::string& country);

// Up to `count` names closest to `text` (edit distance, ignoring case).
std::vector<std::string> ClosestCountryNames(const std::string& text, std::size_t count);

}  // namespace vexmor::tool

#endif
