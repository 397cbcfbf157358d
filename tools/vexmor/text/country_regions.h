// The ISO 3166 region of each country, from the country table's own list
// (country/countries.inc).
#ifndef VEXMOR_TOOLS_COUNTRY_REGIONS_H
#define VEXMOR_TOOLS_COUNTRY_REGIONS_H

#include <string_view>

#include "country/country_table.h"

namespace vexmor::tool {

// The ISO 3166 region that countries.inc gives the country: "DE"; "" for a
// country it gives none, or an identifier outside the table.
std::string_view CountryRegion(CountryId id);

}  // namespace vexmor::tool

#endif
