// The keys an office section is read by, every key of the library's key table
// (contacts/office_keys.inc), and why a key that is not one of them was
// probably meant as one.
#ifndef VEXMOR_TOOLS_OFFICE_KEYS_H
#define VEXMOR_TOOLS_OFFICE_KEYS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/office_keys.h"

namespace vexmor::tool {

// A key of the library's own table (kOfficeKeys), which the linter speaks of.
using OfficeKey = OfficeKeyInfo;

// The name of the key in `slot`, as a message quotes it.
std::string KeyName(int slot);

// The name of a group (0 to kOfficeGroupCount - 1): "RegistrationLocal", ...,
// "InstantSalesForeign".
std::string GroupName(int group);

// The key that `name` is read as, ASCII letter case ignored as the library
// ignores it; null when `name` is no key of an office section.
const OfficeKey* FindOfficeKey(std::string_view name);

// For a name that is no key: what is wrong with it and the key probably meant
// ("its words are in the wrong order: write RegistrationLocalPhoneNumber",
// "did you mean RegistrationLocalPhoneNumber?"); empty when no key is near.
std::string ExplainUnknownOfficeKey(std::string_view name);

// The one key that ExplainUnknownOfficeKey names as meant ("did you mean",
// "write"); null when it names none, or two.
const OfficeKey* MeantOfficeKey(std::string_view name);

}  // namespace vexmor::tool

#endif
