// The region each country's numbers are read in by vexmor check's number
// check (CountryRegion gives the country table's own).
#ifndef VEXMOR_TOOLS_LINT_NUMBER_REGIONS_H
#define VEXMOR_TOOLS_LINT_NUMBER_REGIONS_H

#include <string_view>

#include "country/country_table.h"
#include "vexmor/text/country_regions.h"

namespace vexmor::tool {

// The region whose numbers the office's country has to libphonenumber, or ""
// when the check is skipped for it: the country has no region, or the
// table's calling code (the one the library dials) is not libphonenumber's
// for that region.
std::string_view CheckedRegion(const CountryInfo& country);

}  // namespace vexmor::tool

#endif
