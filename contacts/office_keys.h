// The 43 keys of an office section, in the order an office is read: "Office",
// "Country", "Tax", then for Registration Local, Registration Foreign,
// InstantSales Local and InstantSales Foreign the ten keys of a group
// (Countries, Modem, Phone, Fax and Help each as Number and Free, MailAddress).
#ifndef VEXMOR_CONTACTS_OFFICE_KEYS_H
#define VEXMOR_CONTACTS_OFFICE_KEYS_H

#include <array>
#include <cstdint>
#include <string_view>

#include "contacts/profile_names.h"

namespace vexmor {

inline constexpr int OFFICE_KEY_COUNT = 43;
inline constexpr int OFFICE_TOP_KEYS = 3;  // Office, Country, Tax
inline constexpr int OFFICE_KEYS_PER_GROUP = 10;

// A key name made of the fixed words, in a fixed buffer (the longest is 34 bytes).
struct OfficeKeyName {
    char text[40] = {};
    std::uint32_t size = 0;

    constexpr std::string_view View() const { return {text, size}; }
};

namespace office_keys_detail {

constexpr OfficeKeyName Join(std::initializer_list<std::string_view> words) {
    OfficeKeyName name;
    for (std::string_view word : words) {
        for (char c : word) name.text[name.size++] = c;
    }
    return name;
}

constexpr std::array<OfficeKeyName, OFFICE_KEY_COUNT> MakeNames() {
    using namespace profile_names;
    std::array<OfficeKeyName, OFFICE_KEY_COUNT> names{};
    names[0] = Join({kOfficeNameKey});
    names[1] = Join({kCountryKey});
    names[2] = Join({kTaxKey});
    int at = OFFICE_TOP_KEYS;
    for (std::string_view service : {kRegistration, kInstantSales}) {
        for (std::string_view group : {kLocal, kForeign}) {
            names[at++] = Join({service, group, kCountries});
            for (std::string_view item : {kModem, kPhone, kFax, kHelp}) {
                names[at++] = Join({service, group, item, kNumber});
                names[at++] = Join({service, group, item, kFree});
            }
            names[at++] = Join({service, group, kMailAddress});
        }
    }
    return names;
}

}  // namespace office_keys_detail

// The names by slot.
inline constexpr std::array<OfficeKeyName, OFFICE_KEY_COUNT> OFFICE_KEY_NAMES = office_keys_detail::MakeNames();

// The slot of a key name, in any letter case, or -1 for a name that is no
// office key. Looks at a few bytes to pick the one candidate, then compares
// the whole name with it once: an office section's every line goes through here.
int OfficeKeySlot(std::string_view name);

}  // namespace vexmor

#endif
