#ifndef VEXMOR_COUNTRY_COUNTRY_NAME_H
#define VEXMOR_COUNTRY_COUNTRY_NAME_H

#include <cstdint>
#include <string>

namespace vexmor {

// The display name of the low 16 bits of `countryId`: the module's string
// resource with that identifier, not looked up in the table, so identifier 1
// gives the default web address and one without a string the empty text.
void LoadCountryName(std::uint32_t countryId, std::string& name);

}  // namespace vexmor

#endif
