// What the keys of an office section are for, and the countries a list value
// names, for the editor's hovers and completions.
#ifndef VEXMOR_TOOLS_LSP_OFFICE_FACTS_H
#define VEXMOR_TOOLS_LSP_OFFICE_FACTS_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/office_keys.h"

namespace vexmor::tool::lsp {

// "the telephone number the Registration service's Local group gives, dialled
// as it stands": what a key of an office section is for.
std::string KeyMeaning(const OfficeKeyInfo& key);

// The countries a list value names (all 236 for "0"), in table order.
std::vector<std::uint16_t> ListedCountryIds(std::string_view list);

}  // namespace vexmor::tool::lsp

#endif
