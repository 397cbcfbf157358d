// The library's texts as strings: country names, asked of its own code, and
// the record's text fields.
#ifndef VEXMOR_TOOLS_LIBRARY_TEXTS_H
#define VEXMOR_TOOLS_LIBRARY_TEXTS_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace vexmor::tool {

// GetCountryName's text (empty for an identifier without a name); 1 gives the
// default web address, string resource 1.
std::string CountryName(std::uint32_t countryId);

// A text field of the record as a std::string (up to its first NUL).
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    std::size_t length = 0;
    while (length < N && field[length] != '\0') ++length;
    return std::string(field, length);
}

}  // namespace vexmor::tool

#endif
