// Every key of an office section, as contacts/office_keys.inc defines them, in
// the order an office is read: the office's own keys ("Office", "Country",
// "Tax"), then for each service and each of its groups the country list and
// each contact's keys. Each key's words, kind and place (its group, its
// contact) come from the table; nothing here counts or spells a key by hand.
#ifndef VEXMOR_CONTACTS_OFFICE_KEYS_H
#define VEXMOR_CONTACTS_OFFICE_KEYS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace vexmor {

// What a word of a key is: a service, a group, an item that is a number (it
// takes a suffix) or a text, a suffix, or the word of one of the office's own
// keys.
enum class WordClass : std::uint8_t { Service, Group, PhoneItem, TextItem, Suffix, OfficeWord };

// What a key holds.
enum class OfficeKeyKind : std::uint8_t {
    OfficeName,  // "Office": the name the office's contacts carry
    Country,     // "Country": the office's country identifier
    Tax,         // "Tax": read, consulted by nothing
    Countries,   // a group's country list
    Number,      // a modem, telephone, fax or help number
    Free,        // whether that number is toll-free (an integer)
    Address,     // a group's postal address
};

// What a contact of a group is: a number with its toll-free flag, or an address.
enum class ContactKind : std::uint8_t { Number, Address };

// The word of a contact: a number's takes a suffix, an address's none.
constexpr WordClass ContactWordClass(ContactKind kind) {
    switch (kind) {
        case ContactKind::Number: return WordClass::PhoneItem;
        case ContactKind::Address: return WordClass::TextItem;
    }
    return WordClass::TextItem;
}

// The words a key is made of, by their ids in the key table.
enum class OfficeWord : std::uint8_t {
#define OFFICE_WORD(id, text, wordClass) id,
#include "contacts/office_keys.inc"
};

struct OfficeWordInfo {
    std::string_view text;
    WordClass wordClass;
};

inline constexpr OfficeWordInfo kOfficeWords[] = {
#define OFFICE_WORD(id, text, wordClass) {text, wordClass},
#include "contacts/office_keys.inc"
};

constexpr std::string_view OfficeWordText(OfficeWord word) {
    return kOfficeWords[static_cast<std::size_t>(word)].text;
}

constexpr WordClass OfficeWordClass(OfficeWord word) {
    return kOfficeWords[static_cast<std::size_t>(word)].wordClass;
}

// The rows of the table, each by its word.
struct OfficeGroupInfo {
    OfficeWord word;
    std::int32_t local;  // the Local flag of the group's contacts
};

struct OfficeContactInfo {
    OfficeWord word;
    ContactKind kind;
    std::string_view noun;  // "telephone number": what the tool calls it in a sentence
};

struct OfficeSuffixInfo {
    OfficeWord word;
    OfficeKeyKind kind;
};

struct OfficeTopKeyInfo {
    OfficeWord word;
    OfficeKeyKind kind;
};

inline constexpr OfficeWord kOfficeServices[] = {
#define OFFICE_SERVICE(id, text, member) OfficeWord::id,
#include "contacts/office_keys.inc"
};

// A service's groups, in the order they are merged.
inline constexpr OfficeGroupInfo kOfficeGroupsOfService[] = {
#define OFFICE_GROUP(id, text, member, local) {OfficeWord::id, local},
#include "contacts/office_keys.inc"
};

inline constexpr OfficeWord kOfficeListWords[] = {
#define OFFICE_LIST(id, text, member) OfficeWord::id,
#include "contacts/office_keys.inc"
};
static_assert(std::size(kOfficeListWords) == 1, "office_keys.inc gives each group one country list");
inline constexpr OfficeWord kOfficeListWord = kOfficeListWords[0];

// A group's contacts, in the record's order.
inline constexpr OfficeContactInfo kOfficeContacts[] = {
#define OFFICE_CONTACT(id, text, kind, member, noun) {OfficeWord::id, ContactKind::kind, noun},
#include "contacts/office_keys.inc"
};

inline constexpr OfficeSuffixInfo kOfficeSuffixes[] = {
#define OFFICE_SUFFIX(id, text, member) {OfficeWord::id, OfficeKeyKind::id},
#include "contacts/office_keys.inc"
};

inline constexpr OfficeTopKeyInfo kOfficeTopKeys[] = {
#define OFFICE_TOP_KEY(id, text, kind, member) {OfficeWord::id, OfficeKeyKind::kind},
#include "contacts/office_keys.inc"
};

inline constexpr int kOfficeServiceCount = static_cast<int>(std::size(kOfficeServices));
inline constexpr int kGroupsPerService = static_cast<int>(std::size(kOfficeGroupsOfService));
// Every service's groups: group g is group g % kGroupsPerService of service g / kGroupsPerService.
inline constexpr int kOfficeGroupCount = kOfficeServiceCount * kGroupsPerService;
inline constexpr int kOfficeContactCount = static_cast<int>(std::size(kOfficeContacts));
inline constexpr int kOfficeTopKeyCount = static_cast<int>(std::size(kOfficeTopKeys));

// The keys one contact of a group is read by.
constexpr int KeysOfContact(ContactKind kind) {
    switch (kind) {
        case ContactKind::Number: return static_cast<int>(std::size(kOfficeSuffixes));
        case ContactKind::Address: return 1;
    }
    return 0;
}

// The keys of one group: its list, then its contacts'.
constexpr int CountKeysPerGroup() {
    int keys = 1;
    for (const OfficeContactInfo& contact : kOfficeContacts) keys += KeysOfContact(contact.kind);
    return keys;
}
inline constexpr int kOfficeKeysPerGroup = CountKeysPerGroup();
inline constexpr int kOfficeKeyCount = kOfficeTopKeyCount + kOfficeGroupCount * kOfficeKeysPerGroup;

// Room for a key name and its NUL; a table whose longest key does not fit
// fails to compile.
inline constexpr std::size_t kOfficeKeyNameBytes = 48;

// A key name made of the fixed words, NUL-terminated in a fixed buffer.
struct OfficeKeyName {
    char text[kOfficeKeyNameBytes] = {};
    std::uint32_t size = 0;

    constexpr std::string_view View() const { return {text, size}; }
};

// One key: its name and words, what it holds and where: `group` is -1 for a
// key of the office itself, whose row is kOfficeTopKeys[`item`]; else the
// group (0 to kOfficeGroupCount - 1), and `item` is the contact
// (kOfficeContacts) whose key it is, or -1 for the group's list.
struct OfficeKeyInfo {
    OfficeKeyName name;
    OfficeKeyKind kind = OfficeKeyKind::OfficeName;
    std::int8_t group = -1;
    std::int8_t item = -1;
    std::uint8_t wordCount = 0;
    std::array<OfficeWord, 4> words{};

    constexpr std::string_view Name() const { return name.View(); }
};

namespace office_keys_detail {

constexpr void Add(OfficeKeyInfo& key, OfficeWord word) {
    key.words[key.wordCount++] = word;
    for (char c : OfficeWordText(word)) key.name.text[key.name.size++] = c;
}

constexpr std::array<OfficeKeyInfo, kOfficeKeyCount> MakeKeys() {
    std::array<OfficeKeyInfo, kOfficeKeyCount> keys{};
    std::size_t at = 0;
    for (int top = 0; top < kOfficeTopKeyCount; ++top) {
        OfficeKeyInfo& key = keys[at++];
        key.kind = kOfficeTopKeys[top].kind;
        key.item = static_cast<std::int8_t>(top);
        Add(key, kOfficeTopKeys[top].word);
    }
    for (int group = 0; group < kOfficeGroupCount; ++group) {
        auto start = [&](OfficeKeyKind kind, int item, OfficeWord word) -> OfficeKeyInfo& {
            OfficeKeyInfo& key = keys[at++];
            key.kind = kind;
            key.group = static_cast<std::int8_t>(group);
            key.item = static_cast<std::int8_t>(item);
            Add(key, kOfficeServices[group / kGroupsPerService]);
            Add(key, kOfficeGroupsOfService[group % kGroupsPerService].word);
            Add(key, word);
            return key;
        };
        start(OfficeKeyKind::Countries, -1, kOfficeListWord);
        for (int contact = 0; contact < kOfficeContactCount; ++contact) {
            const OfficeContactInfo& row = kOfficeContacts[contact];
            switch (row.kind) {
                case ContactKind::Number:
                    for (const OfficeSuffixInfo& suffix : kOfficeSuffixes) {
                        Add(start(suffix.kind, contact, row.word), suffix.word);
                    }
                    break;
                case ContactKind::Address: start(OfficeKeyKind::Address, contact, row.word); break;
            }
        }
    }
    return keys;
}

}  // namespace office_keys_detail

// Every key, by slot.
inline constexpr std::array<OfficeKeyInfo, kOfficeKeyCount> kOfficeKeys = office_keys_detail::MakeKeys();

// The slot of the office's own key of `kind` (OfficeName, Country or Tax), -1
// when there is none.
constexpr int OfficeOwnKeySlot(OfficeKeyKind kind) {
    for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
        const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(slot)];
        if (key.group < 0 && key.kind == kind) return slot;
    }
    return -1;
}

// The slot of `group`'s country list.
constexpr int GroupListSlot(int group) {
    for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
        const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(slot)];
        if (key.group == group && key.kind == OfficeKeyKind::Countries) return slot;
    }
    return -1;
}

// The slot of the key of `kind` (Number, Free or Address) of `contact` in
// `group`; -1 when the contact has no key of that kind.
constexpr int ContactKeySlot(int group, int contact, OfficeKeyKind kind) {
    for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
        const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(slot)];
        if (key.group == group && key.item == contact && key.kind == kind) return slot;
    }
    return -1;
}

// The slot of a key name, in any letter case, or -1 for a name that is no
// office key. An office section's every line goes through here: a hash of the
// name's length and its first and last bytes picks the one candidate, which
// is then compared once. `expected`, when it is a slot, is tried first as
// the name written exactly so.
int OfficeKeySlot(std::string_view name, int expected = -1);

}  // namespace vexmor

#endif
