#include "vexmor/lint/number_regions.h"

#include <iterator>
#include <string>

#include "vexmor/lint/number_checker.h"

namespace vexmor::tool {
namespace {

constexpr std::string_view kRegions[] = {
#define COUNTRY(id, name, callingCode, accessPrefix, region) region,
#include "country/countries.inc"
#undef COUNTRY
};
static_assert(std::size(kRegions) == kCountryCount);

}  // namespace

std::string_view CountryRegion(CountryId id) {
    if (id < kFirstCountryId || id >= kFirstCountryId + kCountryCount) return {};
    return kRegions[id - kFirstCountryId];
}

std::string_view CheckedRegion(const CountryInfo& country) {
    const std::string_view region = CountryRegion(country.id);
    if (region.empty()) return {};
    const int code = lint::CallingCodeOfRegion(region);
    return std::to_string(code) == country.callingCode ? region : std::string_view();
}

}  // namespace vexmor::tool
