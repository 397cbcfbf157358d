// What the host's record keeps of a text: each field's size in vexmor.h, less
// its NUL. What a keyed read keeps comes first (kValueBytes); these cut it again.
#ifndef VEXMOR_TOOLS_MODEL_RECORD_FIELDS_H
#define VEXMOR_TOOLS_MODEL_RECORD_FIELDS_H

#include <cstddef>

#include "vexmor.h"

namespace vexmor::tool::model {

inline constexpr std::size_t kOfficeNameBytes = sizeof(NumberInfo::OfficeName) - 1;
inline constexpr std::size_t kNumberBytes = sizeof(NumberInfo::Number) - 1;
inline constexpr std::size_t kDialPrefixBytes = sizeof(NumberInfo::DialPrefix) - 1;
inline constexpr std::size_t kAddressBytes = sizeof(AddressInfo::Address) - 1;
inline constexpr std::size_t kWebSiteBytes = sizeof(InternationalData::WebSite) - 1;
inline constexpr std::size_t kTaxBytes = sizeof(InternationalData::TaxInformation) - 1;

}  // namespace vexmor::tool::model

#endif
