// Texts fetched from the library through its two-call protocol.
#ifndef VEXMOR_TOOLS_LIBRARY_TEXTS_H
#define VEXMOR_TOOLS_LIBRARY_TEXTS_H

#include <cstdint>
#include <string>

namespace vexmor::tool {

// GetCountryName, as a std::string (empty for an identifier without a name).
std::string CountryName(std::uint32_t countryId);

}  // namespace vexmor::tool

#endif
