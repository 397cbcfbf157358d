// The 43 keys of an office section (contacts/office_keys.inc), in the order an
// office is read: "Office", "Country", "Tax", then for Registration Local,
// Registration Foreign, InstantSales Local and InstantSales Foreign the ten
// keys of a group (Countries, Modem, Phone, Fax and Help each as Number and
// Free, MailAddress).
#ifndef VEXMOR_CONTACTS_OFFICE_KEYS_H
#define VEXMOR_CONTACTS_OFFICE_KEYS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace vexmor {

// The words a key is made of, by their ids in the key table.
enum class OfficeWord : std::uint8_t {
#define OFFICE_WORD(id, text, wordClass) id,
#include "contacts/office_keys.inc"
};

inline constexpr std::string_view kOfficeWordTexts[] = {
#define OFFICE_WORD(id, text, wordClass) text,
#include "contacts/office_keys.inc"
};

constexpr std::string_view OfficeWordText(OfficeWord word) {
    return kOfficeWordTexts[static_cast<std::size_t>(word)];
}

namespace office_keys_detail {
// One mark per key, to count them.
inline constexpr char kKeyMarks[] = {
#define OFFICE_KEY(kind, field, ...) 'k',
#include "contacts/office_keys.inc"
};
}  // namespace office_keys_detail

inline constexpr int kOfficeKeyCount = static_cast<int>(std::size(office_keys_detail::kKeyMarks));
inline constexpr int kOfficeTopKeys = 3;  // Office, Country, Tax
inline constexpr int kOfficeGroups = 4;   // each service's Local and Foreign groups
inline constexpr int kOfficeKeysPerGroup = 10;
static_assert(kOfficeKeyCount == kOfficeTopKeys + kOfficeGroups * kOfficeKeysPerGroup,
              "office_keys.inc lists the three office keys, then ten keys per group");

// A key name made of the fixed words, NUL-terminated in a fixed buffer (the
// longest is 34 bytes).
struct OfficeKeyName {
    char text[40] = {};
    std::uint32_t size = 0;

    constexpr std::string_view View() const { return {text, size}; }
};

namespace office_keys_detail {

constexpr OfficeKeyName Join(std::initializer_list<OfficeWord> words) {
    OfficeKeyName name;
    for (OfficeWord word : words) {
        for (char c : OfficeWordText(word)) name.text[name.size++] = c;
    }
    return name;
}

constexpr std::array<OfficeKeyName, kOfficeKeyCount> MakeNames() {
    using enum OfficeWord;
    return {{
#define OFFICE_KEY(kind, field, ...) Join({__VA_ARGS__}),
#include "contacts/office_keys.inc"
    }};
}

}  // namespace office_keys_detail

// The names by slot.
inline constexpr std::array<OfficeKeyName, kOfficeKeyCount> kOfficeKeyNames = office_keys_detail::MakeNames();

// The slot of a key name, in any letter case, or -1 for a name that is no
// office key. Looks at a few bytes to pick the one candidate, then compares
// the whole name with it once: an office section's every line goes through here.
int OfficeKeySlot(std::string_view name);

}  // namespace vexmor

#endif
