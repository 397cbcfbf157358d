// The 43 keys an office section is read by, as the library's key table
// (contacts/office_keys.inc) has them, and why a key that is not one of them
// was probably meant as one.
#ifndef VEXMOR_TOOLS_OFFICE_KEYS_H
#define VEXMOR_TOOLS_OFFICE_KEYS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/office_keys.h"

namespace vexmor::tool {

enum class OfficeKeyKind {
    OfficeName,   // "Office": the name the office's contacts carry
    Country,      // "Country": the office's country identifier
    Tax,          // "Tax": read, consulted by nothing
    Countries,    // a group's country list
    Number,       // a modem, telephone, fax or help number
    Free,         // whether that number is toll-free
    MailAddress,  // a group's postal address
};

// The four contact groups in the order the library reads them.
inline constexpr std::size_t kGroupCount = kOfficeGroups;
// Keys per group: Countries, four Number and Free pairs, MailAddress.
inline constexpr std::size_t kKeysPerGroup = kOfficeKeysPerGroup;

struct OfficeKey {
    std::string name;  // "RegistrationLocalPhoneNumber"
    OfficeKeyKind kind = OfficeKeyKind::OfficeName;
    // For contact keys: the group (0 RegistrationLocal ... 3 InstantSalesForeign)
    // and the place within it (0 Countries, 1 ModemNumber, 2 ModemFree, ...,
    // 9 MailAddress); kNotInGroup for the three office keys.
    static constexpr std::size_t kNotInGroup = static_cast<std::size_t>(-1);
    std::size_t group = kNotInGroup;
    std::size_t slot = kNotInGroup;
};

// The 43 keys in the order the library reads them: "Office", "Country", "Tax",
// then ten keys for each group.
const std::vector<OfficeKey>& OfficeKeys();

// Index in OfficeKeys() of a group's key.
inline std::size_t GroupKeyIndex(std::size_t group, std::size_t slot) {
    return kOfficeTopKeys + group * kKeysPerGroup + slot;
}

// "RegistrationLocal", "RegistrationForeign", "InstantSalesLocal", "InstantSalesForeign".
std::string GroupName(std::size_t group);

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
