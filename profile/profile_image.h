// The image of one profile file as the portable profile service sees it: the
// file read once and split into sections and entries the way the Windows
// profile functions split it. Lookups here find what the file says; how an
// answer is copied into a caller's buffer belongs to the service.
#ifndef VEXMOR_PROFILE_PROFILE_IMAGE_H
#define VEXMOR_PROFILE_PROFILE_IMAGE_H

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexmor {

// A stretch of the image's text. Offsets are 32-bit to keep the index small
// (a file is at most kMaxProfileFileBytes long).
struct ProfileTextRange {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// One line of a section: "name = value", or a line without '=' (no value; it
// is found by name, answers with the default and is not listed). 20 bytes, as
// a big file has one per line.
struct ProfileEntry {
    static constexpr std::uint32_t kNoValue = 0xFFFFFFFFu;

    ProfileTextRange name;
    ProfileTextRange value{0, kNoValue};

    bool HasValue() const { return value.length != kNoValue; }
};

// A "[name]" header and the entries up to the next header.
struct ProfileSection {
    ProfileTextRange name;
    std::uint32_t firstEntry = 0;
    std::uint32_t entryCount = 0;
};

// The portable service answers a longer file as missing: no profile is that
// big, and reading one would only exhaust memory.
inline constexpr std::uint64_t kMaxProfileFileBytes = std::uint64_t{1} << 30;

class ProfileImage {
public:
    // Parses the bytes of a file. A UTF-8 byte-order mark is dropped, and
    // UTF-16 text (little- or big-endian, by its mark) becomes UTF-8. Lines end
    // at CR or LF; blank lines are skipped. Names and values lose the blanks
    // around them and end at a NUL byte, as C strings would. Keys above the
    // first header belong to a section with the empty name, which always
    // comes first. An entry with an empty name directly after another entry
    // with an empty name is dropped. Line numbers count CR LF, a lone CR and a
    // lone LF as one line end each. Throws std::bad_alloc.
    static ProfileImage FromBytes(std::string fileBytes);

    std::string_view Text(ProfileTextRange range) const {
        return std::string_view(text_).substr(range.offset, range.length);
    }

    // Every section in file order, repeated names included.
    std::span<const ProfileSection> Sections() const { return sections_; }
    std::span<const ProfileEntry> Entries(const ProfileSection& section) const {
        return std::span<const ProfileEntry>(entries_).subspan(section.firstEntry, section.entryCount);
    }

    // The first section, or the first entry of `section`, whose name equals
    // `name` with no regard to ASCII letter case; null when there is none.
    const ProfileSection* FindSection(std::string_view name) const;
    const ProfileEntry* FindEntry(const ProfileSection& section, std::string_view name) const;

    // The 1-based line, as an editor counts lines (CR LF, a lone CR and a lone
    // LF each end one), on which an entry or a section header stands; 0 for
    // the section of the keys above the first header. Only a person checking
    // the file asks, so the lines are indexed on the first question and the
    // library's lookups pay nothing for them.
    std::uint32_t LineOf(const ProfileEntry& entry) const;
    std::uint32_t LineOf(const ProfileSection& section) const;

private:
    // Fill sectionSlots_ and entrySlots_ from the parsed sections and entries.
    void IndexSections();
    void IndexEntries();

    std::string text_;
    std::vector<ProfileSection> sections_;
    std::vector<ProfileEntry> entries_;
    // Open-addressing tables over folded section names and over (section,
    // folded entry name); each slot holds an index + 1 (0 is free) of the first
    // section or entry of that name, so that a lookup scans nothing.
    std::vector<std::uint32_t> sectionSlots_;
    std::vector<std::uint32_t> entrySlots_;
    mutable std::vector<std::uint32_t> lineStarts_;  // text offset of each line, on demand
};

// How many images FromBytes has parsed in this process, for tests that check
// that one service object reads and parses its file once.
std::uint64_t ProfileImageParseCount();

// Drops the blanks that the profile functions ignore around names and values:
// space, tab, vertical tab, form feed, CR and LF.
std::string_view TrimProfileBlanks(std::string_view text);

}  // namespace vexmor

#endif
