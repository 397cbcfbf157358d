#include "vexmor/lint/number_regions.h"

#include <string>

#include "vexmor/lint/number_checker.h"

namespace vexmor::tool {

std::string_view CheckedRegion(const CountryInfo& country) {
    const std::string_view region = CountryRegion(country.id);
    if (region.empty()) return {};
    const int code = lint::CallingCodeOfRegion(region);
    return std::to_string(code) == country.callingCode ? region : std::string_view();
}

}  // namespace vexmor::tool
