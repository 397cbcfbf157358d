#include "country/country_name.h"

#include "country/country_table.h"
#include "resources/string_resources.h"

namespace vexmor {

void LoadCountryName(std::uint32_t countryId, std::string& name) {
    LoadStringResource(CountryIdOf(countryId), name);
}

}  // namespace vexmor
