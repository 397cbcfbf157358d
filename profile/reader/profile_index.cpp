// Finding sections and entries by name in a parsed profile: the first of each
// name, with no regard to ASCII letter case, through open-addressing tables.
#include <cstdint>
#include <span>
#include <vector>

#include "base/ascii.h"
#include "profile/reader/profile_image.h"

namespace vexmor {
namespace {

// FNV-1a over the folded name.
std::size_t HashFolded(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(FoldAsciiCase(c));
        hash *= 16777619u;
    }
    return hash;
}

// Names in a long section are found through a slot table, made on its first
// lookup; a section of this many entries or fewer is scanned.
constexpr std::uint32_t kScannedEntries = 16;

// An open-addressing table over folded names, for items 0 .. count - 1 named
// by nameOf(i): each slot holds the index + 1 (0 is free) of the first item of
// its name, as the first section or key of a name is the one read.
template <typename NameOf>
std::vector<std::uint32_t> FirstOfEachName(std::size_t count, NameOf nameOf) {
    std::size_t slots = 16;
    while (slots < 2 * count) slots *= 2;
    std::vector<std::uint32_t> table(slots, 0);
    const std::size_t mask = slots - 1;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string_view name = nameOf(i);
        std::size_t slot = HashFolded(name) & mask;
        bool repeated = false;
        while (table[slot] != 0) {
            if (EqualIgnoringAsciiCase(nameOf(table[slot] - 1), name)) {
                repeated = true;
                break;
            }
            slot = (slot + 1) & mask;
        }
        if (!repeated) table[slot] = i + 1;
    }
    return table;
}

// The item of `name` in a table made by FirstOfEachName, or -1.
template <typename NameOf>
std::int64_t FindInTable(const std::vector<std::uint32_t>& table, std::string_view name, NameOf nameOf) {
    const std::size_t mask = table.size() - 1;
    for (std::size_t slot = HashFolded(name) & mask; table[slot] != 0; slot = (slot + 1) & mask) {
        if (EqualIgnoringAsciiCase(nameOf(table[slot] - 1), name)) return table[slot] - 1;
    }
    return -1;
}

}  // namespace

bool ProfileNamesEqual(std::string_view a, std::string_view b) {
    return EqualIgnoringAsciiCase(a, b);
}

const ProfileSection* ProfileImage::FindSection(std::string_view name) const {
    const std::int64_t found =
        FindInTable(sectionSlots_, name, [this](std::uint32_t s) { return Text(sections_[s].name); });
    return found < 0 ? nullptr : &sections_[static_cast<std::size_t>(found)];
}

void ProfileImage::IndexSections() {
    sectionSlots_ = FirstOfEachName(sections_.size(), [this](std::uint32_t s) { return Text(sections_[s].name); });
}

const std::vector<std::uint32_t>& ProfileImage::SectionIndex(const ProfileSection& section) const {
    const auto number = static_cast<std::uint32_t>(&section - sections_.data());
    const auto known = entrySlots_.find(number);
    if (known != entrySlots_.end()) return known->second;
    const std::span<const ProfileEntry> entries = Entries(section);
    return entrySlots_
        .emplace(number, FirstOfEachName(entries.size(), [&](std::uint32_t e) { return Text(entries[e].name); }))
        .first->second;
}

const ProfileEntry* ProfileImage::FindEntry(const ProfileSection& section, std::string_view name) const {
    const std::span<const ProfileEntry> entries = Entries(section);
    if (section.entryCount <= kScannedEntries) {
        for (const ProfileEntry& entry : entries) {
            if (entry.name.length == name.size() && EqualIgnoringAsciiCase(Text(entry.name), name)) return &entry;
        }
        return nullptr;
    }
    const std::int64_t found =
        FindInTable(SectionIndex(section), name, [&](std::uint32_t e) { return Text(entries[e].name); });
    return found < 0 ? nullptr : &entries[static_cast<std::size_t>(found)];
}

}  // namespace vexmor
