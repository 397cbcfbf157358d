#include "vexmor/text/country_regions.h"

#include <iterator>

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

}  // namespace vexmor::tool
