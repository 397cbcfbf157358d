// The image of one profile file as our own reader sees it: the
// file read once and split into sections and entries the way the Windows
// profile functions split it. Lookups here find what the file says; how an
// answer is copied into a caller's buffer belongs to the service. Portable
// build only: parsed in profile_lines.cpp, searched in
// profile_index.cpp.
#ifndef VEXMOR_PROFILE_READER_PROFILE_IMAGE_H
#define VEXMOR_PROFILE_READER_PROFILE_IMAGE_H

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "profile/reader/profile_bytes.h"
#include "profile/reader/profile_syntax.h"

namespace vexmor {

// A stretch of the image's text. Offsets are 32-bit to keep the index small
// (a file is at most kMaxProfileFileBytes long).
struct ProfileTextRange {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// One line of a section: "name = value", or a line without '=' (no value; it
// is found by name, answers with the default and is not listed). The value is
// the text a read hands out: trimmed, cut at a NUL byte and without one pair of
// quotes around it. 16 bytes, as a big file has one per line.
struct ProfileEntry {
    static constexpr std::uint32_t kNoValue = 0xFFFFFFFFu;

    ProfileTextRange name;
    ProfileTextRange value{0, kNoValue};

    bool HasValue() const { return value.length != kNoValue; }
};

// A "[name]" header and the entries up to the next header, which stand
// contiguously in the image's entry table.
struct ProfileSection {
    ProfileTextRange name;
    std::uint32_t firstEntry = 0;
    std::uint32_t entryCount = 0;
};

// Our own reader answers a longer file as missing: no profile is that
// big, and reading one would only exhaust memory.
inline constexpr std::uint64_t kMaxProfileFileBytes = std::uint64_t{1} << 30;

class ProfileImage {
public:
    // Parses the bytes of a file in one pass. A UTF-8 byte-order mark is
    // dropped, and UTF-16 text (little- or big-endian, by its mark) becomes
    // UTF-8. Lines end at CR or LF; blank lines are skipped. Names and values
    // lose the blanks around them and end at a NUL byte, as C strings would;
    // a value then loses one pair of matching quotes around it. Keys above the
    // first header belong to a section with the empty name, which always
    // comes first. An entry with an empty name directly after another entry
    // with an empty name is dropped. Line numbers count CR LF, a lone CR and a
    // lone LF as one line end each. Throws std::bad_alloc.
    static ProfileImage FromBytes(ProfileBytes fileBytes);
    static ProfileImage FromBytes(std::string_view fileBytes) { return FromBytes(ProfileBytes(fileBytes)); }

    ProfileImage(ProfileImage&&) noexcept = default;
    ProfileImage& operator=(ProfileImage&&) noexcept = default;
    ProfileImage(const ProfileImage&) = delete;
    ProfileImage& operator=(const ProfileImage&) = delete;

    std::string_view Text(ProfileTextRange range) const { return {text_.Data() + range.offset, range.length}; }
    // The whole text that was parsed: the file's bytes without a byte-order
    // mark, or UTF-16 text as UTF-8.
    std::string_view WholeText() const { return text_.View(); }
    // The entry's value as a read hands it out; empty for a line without '='.
    std::string_view Value(const ProfileEntry& entry) const {
        return entry.HasValue() ? Text(entry.value) : std::string_view();
    }

    // Every section in file order, repeated names included.
    std::span<const ProfileSection> Sections() const { return sections_; }
    std::span<const ProfileEntry> Entries(const ProfileSection& section) const {
        return std::span<const ProfileEntry>(entries_).subspan(section.firstEntry, section.entryCount);
    }

    // The first section, or the first entry of `section`, whose name equals
    // `name` with no regard to ASCII letter case; null when there is none. An
    // entry is looked for among its own section's entries only: a short
    // section is scanned, a long one is indexed on its first lookup. Not safe
    // to call from two threads at once on one image.
    const ProfileSection* FindSection(std::string_view name) const;
    const ProfileEntry* FindEntry(const ProfileSection& section, std::string_view name) const;

    // The 1-based line, as an editor counts lines (CR LF, a lone CR and a lone
    // LF each end one), on which an entry or a section header stands; 0 for
    // the section of the keys above the first header. Only a person checking
    // the file asks, so the lines are indexed on the first question and the
    // library's lookups pay nothing for them.
    std::uint32_t LineOf(const ProfileEntry& entry) const;
    std::uint32_t LineOf(const ProfileSection& section) const;
    // The 1-based line on which the whole text's `offset` stands.
    std::uint32_t LineOfOffset(std::uint32_t offset) const;

private:
    ProfileImage() = default;

    // Fills sectionSlots_ from the parsed sections.
    void IndexSections();
    // The slot table of one long section, made on its first lookup.
    const std::vector<std::uint32_t>& SectionIndex(const ProfileSection& section) const;

    ProfileBytes text_;
    std::vector<ProfileSection> sections_;
    std::vector<ProfileEntry> entries_;
    // Open-addressing table over folded section names; each slot holds an
    // index + 1 (0 is free) of the first section of that name.
    std::vector<std::uint32_t> sectionSlots_;
    // Per long section, the same over its entries' folded names (entry index
    // within the section + 1). Only sections that are looked into get one.
    mutable std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> entrySlots_;
    mutable std::vector<std::uint32_t> lineStarts_;  // text offset of each line, on demand
};

// How many images FromBytes has parsed in this process, for tests that check
// that one service object reads and parses its file once.
std::uint64_t ProfileImageParseCount();

// Whether two section or key names are the same to the profile functions:
// equal after folding ASCII letters; other bytes compare as themselves.
bool ProfileNamesEqual(std::string_view a, std::string_view b);

}  // namespace vexmor

#endif
