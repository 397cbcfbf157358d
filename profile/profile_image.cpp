#include "profile/profile_image.h"

#include "base/ascii.h"
#include "profile/large_pages_portable.h"
#include "profile/profile_rules.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <new>
#include <span>

namespace vexmor {
namespace {

std::atomic<std::uint64_t> gParseCount{0};

static_assert(sizeof(ProfileEntry) == 16, "a big file has one entry per line");

// TrimProfileBlanks, inlined into the parse's loop.
inline std::string_view TrimBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsAsciiBlank(text[begin])) ++begin;
    while (end > begin && IsAsciiBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// FNV-1a over the folded name.
std::size_t HashFolded(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(FoldAsciiCase(c));
        hash *= 16777619u;
    }
    return hash;
}

// A name or value read as the C string it is handed on as: up to a NUL byte.
std::string_view CutAtNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// UTF-16 text after its byte-order mark, as UTF-8 (the portable build's 8-bit
// code page). An odd last byte is half a unit and dropped; a lone surrogate
// becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const std::size_t units = bytes.size() / 2;
    auto unitAt = [&](std::size_t i) -> char16_t {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    std::string out;
    // Each unit gives at most 3 bytes; a pair of units gives 4.
    out.reserve(units * 3);
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t unit = unitAt(i);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units) {
            const char16_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, char32_t{0x10000} + ((char32_t{unit} - char32_t{0xD800}) << 10) +
                                    (char32_t{low} - char32_t{0xDC00}));
                ++i;
                continue;
            }
        }
        AppendUtf8(out, (unit >= 0xD800 && unit < 0xE000) ? char32_t{0xFFFD} : char32_t{unit});
    }
    return out;
}

// The file's text in the 8-bit code page, without its byte-order mark.
std::string DecodeFileText(std::string fileBytes) {
    const std::string_view bytes(fileBytes);
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        fileBytes.erase(0, 3);
        return fileBytes;
    }
    if (bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes.substr(2), true);
    return fileBytes;
}

// The next `kByte` of a text, for a walk from its start to its end. A byte
// that never comes is looked for a window at a time just ahead of the walk,
// not in one search over the whole rest of the text: a file without CR (or
// NUL) bytes is then read once, while each window is still in the cache.
template <char kByte>
class NextByte {
public:
    // The first kByte in [from, limit), or `limit`. `from` never goes back.
    std::size_t Within(std::string_view text, std::size_t from, std::size_t limit) {
        if (found_ && at_ >= from) return std::min(at_, limit);
        // No kByte stands in [from, clear_).
        for (std::size_t start = std::max(from, clear_); start < limit;) {
            const std::size_t end = std::min(text.size(), std::max(limit, start + kWindow));
            const void* hit = std::memchr(text.data() + start, kByte, end - start);
            if (hit != nullptr) {
                at_ = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
                found_ = true;
                clear_ = at_;
                return std::min(at_, limit);
            }
            clear_ = end;
            start = end;
        }
        found_ = false;
        return limit;
    }

private:
    static constexpr std::size_t kWindow = 65536;
    bool found_ = false;
    std::size_t at_ = 0;
    std::size_t clear_ = 0;
};

// Finds where lines end, CR or LF, with memchr rather than byte by byte, so
// that a big file is searched at memory speed.
class LineEnds {
public:
    explicit LineEnds(std::string_view text) : text_(text) {}

    // The position of the first CR or LF at or after `from`, or the text's size.
    std::size_t After(std::size_t from) {
        const std::size_t lf = nextLf_.Within(text_, from, text_.size());
        return nextCr_.Within(text_, from, lf);
    }
    // Whether a NUL byte stands in [from, to).
    bool NulWithin(std::size_t from, std::size_t to) { return nextNul_.Within(text_, from, to) < to; }

private:
    std::string_view text_;
    NextByte<'\r'> nextCr_;
    NextByte<'\n'> nextLf_;
    NextByte<'\0'> nextNul_;
};

// Lines average well over this many bytes in any real profile: the entry table
// is reserved once for that many, and pages of it that stay unused are never
// touched. Files of shorter lines only make it grow.
constexpr std::size_t kBytesPerEntryReserved = 24;

// Names in a long section are found through a slot table, made on its first
// lookup; a section of this many entries or fewer is scanned.
constexpr std::uint32_t kScannedEntries = 16;

}  // namespace

std::string_view TrimProfileBlanks(std::string_view text) {
    return TrimBlanks(text);
}

bool ProfileNamesEqual(std::string_view a, std::string_view b) {
    return EqualIgnoringAsciiCase(a, b);
}

std::uint64_t ProfileImageParseCount() {
    return gParseCount.load();
}

ProfileImage ProfileImage::FromBytes(std::string fileBytes) {
    ++gParseCount;
    ProfileImage image;
    image.text_ = DecodeFileText(std::move(fileBytes));
    // The index addresses the text with 32-bit offsets.
    if (image.text_.size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();

    const std::string_view text(image.text_);
    const char* const base = text.data();
    auto rangeOf = [base](std::string_view part) {
        return ProfileTextRange{static_cast<std::uint32_t>(part.data() - base),
                                static_cast<std::uint32_t>(part.size())};
    };
    image.entries_.reserve(text.size() / kBytesPerEntryReserved + 8);
    AdviseLargePages(image.entries_.data(), image.entries_.capacity() * sizeof(ProfileEntry));
    image.sections_.push_back(ProfileSection{});

    // Whether the current section's last entry has an empty name: "=value"
    // lines in a row collapse into the first of them.
    bool lastNameEmpty = false;
    LineEnds lineEnds(text);
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        const std::size_t lineEnd = lineEnds.After(lineStart);
        const std::string_view line = TrimBlanks(text.substr(lineStart, lineEnd - lineStart));
        // Names and values end at a NUL, as the C strings they are handed on as.
        const bool hasNul = lineEnds.NulWithin(lineStart, lineEnd);
        auto cut = [hasNul](std::string_view part) { return hasNul ? CutAtNul(part) : part; };
        lineStart = lineEnd + 1;
        if (line.empty()) continue;

        if (line.front() == '[') {
            // The name runs to the last ']' of the line; text after it is ignored.
            const std::size_t close = line.rfind(']');
            if (close != std::string_view::npos && close > 0) {
                const std::string_view name = cut(TrimBlanks(line.substr(1, close - 1)));
                image.sections_.push_back(
                    ProfileSection{rangeOf(name), static_cast<std::uint32_t>(image.entries_.size()), 0});
                lastNameEmpty = false;
                continue;
            }
        }

        const void* equalsAt = std::memchr(line.data(), '=', line.size());
        const std::size_t equals = equalsAt != nullptr
                                       ? static_cast<std::size_t>(static_cast<const char*>(equalsAt) - line.data())
                                       : line.size();
        const std::string_view rawName = TrimBlanks(line.substr(0, equals));
        if (rawName.empty() && lastNameEmpty) continue;
        const std::string_view name = cut(rawName);
        lastNameEmpty = name.empty();
        ProfileEntry entry;
        entry.name = rangeOf(name);
        if (equalsAt != nullptr) {
            entry.value = rangeOf(UnquoteProfileValue(cut(TrimBlanks(line.substr(equals + 1)))));
        }
        image.entries_.push_back(entry);
        ++image.sections_.back().entryCount;
    }
    image.IndexSections();
    return image;
}

namespace {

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

std::uint32_t ProfileImage::LineOf(const ProfileEntry& entry) const {
    if (lineStarts_.empty()) {
        // A line starts at the text's start and after each line end; CR LF is one end.
        lineStarts_.push_back(0);
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
            if (text_[i] == '\r' || text_[i] == '\n') lineStarts_.push_back(static_cast<std::uint32_t>(i + 1));
        }
    }
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), entry.name.offset);
    return static_cast<std::uint32_t>(after - lineStarts_.begin());
}

std::uint32_t ProfileImage::LineOf(const ProfileSection& section) const {
    if (&section == sections_.data()) return 0;
    return LineOf(ProfileEntry{section.name});
}

}  // namespace vexmor
