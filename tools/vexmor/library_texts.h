// Texts fetched from the library through its two-call protocol.
#ifndef VEXMOR_TOOLS_LIBRARY_TEXTS_H
#define VEXMOR_TOOLS_LIBRARY_TEXTS_H

#include <cstdint>
#include <string>

#include "vexmor.h"

namespace vexmor::tool {

// GetCountryName, as a std::string (empty for an identifier without a name).
std::string CountryName(std::uint32_t countryId);

// GetWebSite and GetTaxInformation, as std::strings.
std::string WebSite(std::uint32_t countryId, const std::string& profilePath);
std::string TaxInformation(const std::string& profilePath);

// GetInternationalData; throws when the library refuses the country.
InternationalData InternationalRecord(std::uint32_t countryId, const std::string& profilePath);

// A text field of the record as a std::string (up to its first NUL).
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    std::size_t length = 0;
    while (length < N && field[length] != '\0') ++length;
    return std::string(field, length);
}

}  // namespace vexmor::tool

#endif
