#include "contacts/office_keys.h"

#include <cstring>
#include <type_traits>

#include "base/ascii.h"

namespace vexmor {
namespace {

// Bytes of `name` as one number, every byte with the bit set that tells an
// ASCII capital from its small letter: the same for a name in any letter case
// (and for a few other bytes too, which the comparison after the lookup tells
// apart). Written byte by byte so that it is the same number at compile time
// and on any machine; compilers make one load of the eight.
constexpr std::uint64_t FoldedEight(std::string_view name, std::size_t at) {
    std::uint64_t bytes = 0;
    for (std::size_t i = 0; i < 8; ++i) bytes |= std::uint64_t{static_cast<unsigned char>(name[at + i])} << (8 * i);
    return bytes | 0x2020202020202020u;
}

constexpr std::uint64_t FoldedShort(std::string_view name) {
    std::uint64_t bytes = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        bytes |= std::uint64_t{static_cast<unsigned char>(name[i]) | 0x20u} << (8 * i);
    }
    return bytes;
}

constexpr std::uint64_t Mix(std::uint64_t hash, std::uint64_t bytes) {
    hash = (hash ^ bytes) * 0x9E3779B97F4A7C15u;
    return hash ^ (hash >> 29);
}

// The length and the first and last eight bytes (all of a shorter name):
// cheap, and enough to spread the keys.
constexpr std::uint32_t NameHash(std::string_view name) {
    const std::size_t size = name.size();
    std::uint64_t hash = Mix(0, size);
    if (size >= 8) {
        hash = Mix(hash, FoldedEight(name, 0));
        hash = Mix(hash, FoldedEight(name, size - 8));
    } else {
        hash = Mix(hash, FoldedShort(name));
    }
    return static_cast<std::uint32_t>(hash >> 32);
}

constexpr std::size_t LongestKey() {
    std::size_t longest = 0;
    for (const OfficeKeyInfo& key : kOfficeKeys) longest = key.name.size > longest ? key.name.size : longest;
    return longest;
}
constexpr std::size_t kLongestKey = LongestKey();
static_assert(kLongestKey < kOfficeKeyNameBytes, "every key name and its NUL fit in OfficeKeyName");

// An open-addressing table of the keys by hash, at least twice as large as
// the key count so that a probe seldom goes past its first place.
constexpr std::size_t TableSize() {
    std::size_t size = 16;
    while (size < 2 * static_cast<std::size_t>(kOfficeKeyCount)) size *= 2;
    return size;
}
constexpr std::size_t kTableSize = TableSize();

struct TableSlot {
    std::uint32_t hash = 0;
    std::int16_t slot = -1;  // the key's slot; -1 for a free place
};

constexpr std::size_t Place(std::uint32_t hash) {
    return hash & (kTableSize - 1);
}

constexpr std::array<TableSlot, kTableSize> MakeTable() {
    std::array<TableSlot, kTableSize> table{};
    for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
        const std::uint32_t hash = NameHash(kOfficeKeys[static_cast<std::size_t>(slot)].Name());
        std::size_t at = Place(hash);
        while (table[at].slot >= 0) at = (at + 1) & (kTableSize - 1);
        table[at] = TableSlot{hash, static_cast<std::int16_t>(slot)};
    }
    return table;
}
constexpr std::array<TableSlot, kTableSize> kTable = MakeTable();

// Keys are mostly written as they are named: compared eight bytes at a time
// first, and folded only when that finds a difference.
bool SameKeyName(std::string_view wanted, std::string_view name) {
    if (wanted.size() != name.size()) return false;
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        std::memcpy(&a, wanted.data() + at, 8);
        std::memcpy(&b, name.data() + at, 8);
        if (a != b) break;
    }
    while (at < name.size() && wanted[at] == name[at]) ++at;
    for (; at < name.size(); ++at) {
        if (FoldAsciiCase(wanted[at]) != FoldAsciiCase(name[at])) return false;
    }
    return true;
}

constexpr int FindSlot(std::string_view name) {
    if (name.size() > kLongestKey) return -1;
    const std::uint32_t hash = NameHash(name);
    for (std::size_t at = Place(hash);; at = (at + 1) & (kTableSize - 1)) {
        const TableSlot& entry = kTable[at];
        if (entry.slot < 0) return -1;
        if (entry.hash == hash) {
            const std::string_view wanted = kOfficeKeys[static_cast<std::size_t>(entry.slot)].Name();
            if (std::is_constant_evaluated() ? EqualIgnoringAsciiCase(wanted, name) : SameKeyName(wanted, name)) {
                return entry.slot;
            }
        }
    }
}

// Two keys of one name would leave the second unread, whatever the lookup.
constexpr bool EachKeyFindsItself() {
    for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
        if (FindSlot(kOfficeKeys[static_cast<std::size_t>(slot)].Name()) != slot) return false;
    }
    return true;
}
static_assert(EachKeyFindsItself(), "office_keys.inc names two keys alike (ASCII letter case ignored)");

}  // namespace

int OfficeKeySlot(std::string_view name, int expected) {
    // Most sections name their keys in the table's order: one comparison
    // then settles it.
    if (expected >= 0 && expected < kOfficeKeyCount) {
        if (SameKeyName(kOfficeKeys[static_cast<std::size_t>(expected)].Name(), name)) return expected;
    }
    return FindSlot(name);
}

}  // namespace vexmor
