#include "vexmor/text/library_texts.h"

#include "country/country_name.h"

namespace vexmor::tool {

std::string CountryName(std::uint32_t countryId) {
    std::string name;
    LoadCountryName(countryId, name);
    return name;
}

}  // namespace vexmor::tool
