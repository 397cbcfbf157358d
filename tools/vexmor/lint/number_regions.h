// The region each country's numbers are read in by vexmor check's number
// check, from the country table's own list (country/countries.inc).
#ifndef VEXMOR_TOOLS_LINT_NUMBER_REGIONS_H
#define VEXMOR_TOOLS_LINT_NUMBER_REGIONS_H

#include <string_view>

#include "country/country_table.h"

namespace vexmor::tool {

// The ISO 3166 region that countries.inc gives the country: "DE"; "" for a
// country it gives none, or an identifier outside the table.
std::string_view CountryRegion(CountryId id);

// The region whose numbers the office's country has to libphonenumber, or ""
// when the check is skipped for it: the country has no region, or the
// table's calling code (the one the library dials) is not libphonenumber's
// for that region.
std::string_view CheckedRegion(const CountryInfo& country);

}  // namespace vexmor::tool

#endif
