// The country picker: the host's combo box filled with every country's name.
#ifndef VEXMOR_COUNTRY_COUNTRY_COMBO_BOX_H
#define VEXMOR_COUNTRY_COUNTRY_COMBO_BOX_H

#include <cstdint>

#include "base/call_reason.h"
#include "country/combo_box.h"

namespace vexmor {

// Adds the name of every table row, in table order, after whatever `box`
// already holds; each item gets its CountryId as item data. Selects the item
// of the low 16 bits of `countryId` (0: kDefaultCountryId) when it was added,
// and repaints the box once at the end, drawing off in between.
// Returns 1, or 0 when a failure stopped the adds: the items added so far
// stay, drawing is switched on again, and nothing is selected or repainted.
// A null box is left alone and gives 1. `reason` is the failure's, else
// Answered.
std::int32_t FillWithCountries(const HostComboBox& box, std::uint32_t countryId, CallReason& reason) noexcept;

}  // namespace vexmor

#endif
