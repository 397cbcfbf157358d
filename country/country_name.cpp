#include "country/country_name.h"

#include "resources/string_resources.h"

namespace vexmor {

void LoadCountryName(std::uint32_t countryId, std::string& name) {
    LoadStringResource(static_cast<std::uint16_t>(countryId & 0xFFFFu), name);
}

}  // namespace vexmor
