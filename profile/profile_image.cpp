#include "profile/profile_image.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <new>

namespace vexmor {
namespace {

std::atomic<std::uint64_t> gParseCount{0};

static_assert(sizeof(ProfileEntry) == 16, "a big file has one entry per line");

bool IsProfileBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names match after folding ASCII letters; other bytes compare as
// themselves, so non-ASCII names match only when their bytes are equal.
bool EqualFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Names are mostly asked for as they are written.
    if (a == b) return true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}

// FNV-1a over the section's position and the folded name: entries of all
// sections share one table.
std::size_t HashFolded(std::uint32_t section, std::string_view name) {
    std::uint32_t hash = 2166136261u ^ section;
    hash *= 16777619u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(FoldAscii(c));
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

// Finds where lines end, CR or LF, with memchr rather than byte by byte: a big
// file is searched at memory speed. The next CR and the next LF are kept, so
// that a file with only one kind of line end is still searched once.
class LineEnds {
public:
    explicit LineEnds(std::string_view text) : text_(text) {}

    // The position of the first CR or LF at or after `from`, or the text's size.
    std::size_t After(std::size_t from) { return std::min(nextCr_.After(text_, from), nextLf_.After(text_, from)); }

private:
    template <char kEnd>
    class Next {
    public:
        std::size_t After(std::string_view text, std::size_t from) {
            if (!known_ || at_ < from) {
                const void* found = std::memchr(text.data() + from, kEnd, text.size() - from);
                at_ = found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                                       : text.size();
                known_ = true;
            }
            return at_;
        }

    private:
        bool known_ = false;
        std::size_t at_ = 0;
    };

    std::string_view text_;
    Next<'\r'> nextCr_;
    Next<'\n'> nextLf_;
};

// Walks the lines of `text` as the profile functions split them, calling
// onHeader(name) for each "[name]" line and onEntry(name, value, hasValue)
// for each entry kept. Both passes of the parse run through
// here, so that counting and filling see the same entries.
template <typename OnHeader, typename OnEntry>
void WalkLines(std::string_view text, OnHeader onHeader, OnEntry onEntry) {
    // Whether the current section's last entry has an empty name: "=value"
    // lines in a row collapse into the first of them.
    bool lastNameEmpty = false;
    LineEnds lineEnds(text);
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        const std::size_t lineEnd = lineEnds.After(lineStart);
        const std::string_view line = TrimProfileBlanks(text.substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
        if (line.empty()) continue;

        if (line.front() == '[') {
            // The name runs to the last ']' of the line; text after it is ignored.
            const std::size_t close = line.rfind(']');
            if (close != std::string_view::npos && close > 0) {
                onHeader(CutAtNul(TrimProfileBlanks(line.substr(1, close - 1))));
                lastNameEmpty = false;
                continue;
            }
        }

        const std::size_t equals = line.find('=');
        const std::string_view rawName =
            TrimProfileBlanks(equals == std::string_view::npos ? line : line.substr(0, equals));
        if (rawName.empty() && lastNameEmpty) continue;
        const std::string_view name = CutAtNul(rawName);
        lastNameEmpty = name.empty();
        if (equals == std::string_view::npos) {
            onEntry(name, std::string_view(), false);
        } else {
            onEntry(name, CutAtNul(TrimProfileBlanks(line.substr(equals + 1))), true);
        }
    }
}

}  // namespace

std::string_view TrimProfileBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsProfileBlank(text[begin])) ++begin;
    while (end > begin && IsProfileBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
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
    auto rangeOf = [&](std::string_view part) {
        return ProfileTextRange{static_cast<std::uint32_t>(part.data() - text.data()),
                                static_cast<std::uint32_t>(part.size())};
    };

    // Counted first, so that the index takes no more room than it needs.
    std::size_t headers = 0;
    std::size_t entries = 0;
    WalkLines(
        text, [&](std::string_view) { ++headers; }, [&](std::string_view, std::string_view, bool) { ++entries; });
    image.sections_.reserve(headers + 1);
    image.entries_.reserve(entries);

    image.sections_.push_back(ProfileSection{});
    WalkLines(
        text,
        [&](std::string_view name) {
            image.sections_.push_back(
                ProfileSection{rangeOf(name), static_cast<std::uint32_t>(image.entries_.size()), 0});
        },
        [&](std::string_view name, std::string_view value, bool hasValue) {
            ProfileEntry entry;
            entry.name = rangeOf(name);
            if (hasValue) entry.value = rangeOf(value);
            image.entries_.push_back(entry);
            ++image.sections_.back().entryCount;
        });
    image.IndexEntries();
    image.IndexSections();
    return image;
}

const ProfileSection* ProfileImage::FindSection(std::string_view name) const {
    const std::size_t mask = sectionSlots_.size() - 1;
    for (std::size_t slot = HashFolded(0, name) & mask; sectionSlots_[slot] != 0; slot = (slot + 1) & mask) {
        const ProfileSection& section = sections_[sectionSlots_[slot] - 1];
        if (EqualFolded(Text(section.name), name)) return &section;
    }
    return nullptr;
}

void ProfileImage::IndexSections() {
    std::size_t slots = 16;
    while (slots < 2 * sections_.size()) slots *= 2;
    sectionSlots_.assign(slots, 0);
    const std::size_t mask = slots - 1;
    for (std::uint32_t s = 0; s < sections_.size(); ++s) {
        const std::string_view name = Text(sections_[s].name);
        std::size_t slot = HashFolded(0, name) & mask;
        // The first section of a name is the one found; later ones are never read.
        bool repeated = false;
        while (sectionSlots_[slot] != 0) {
            if (EqualFolded(Text(sections_[sectionSlots_[slot] - 1].name), name)) {
                repeated = true;
                break;
            }
            slot = (slot + 1) & mask;
        }
        if (!repeated) sectionSlots_[slot] = s + 1;
    }
}

void ProfileImage::IndexEntries() {
    std::size_t slots = 16;
    while (slots < 2 * entries_.size()) slots *= 2;
    entrySlots_.assign(slots, 0);
    const std::size_t mask = slots - 1;
    for (std::uint32_t s = 0; s < sections_.size(); ++s) {
        const ProfileSection& section = sections_[s];
        for (std::uint32_t e = section.firstEntry; e < section.firstEntry + section.entryCount; ++e) {
            const std::string_view name = Text(entries_[e].name);
            std::size_t slot = HashFolded(s, name) & mask;
            // The first entry of a name in its section is the one found.
            bool repeated = false;
            while (entrySlots_[slot] != 0) {
                const std::uint32_t other = entrySlots_[slot] - 1;
                if (other >= section.firstEntry && EqualFolded(Text(entries_[other].name), name)) {
                    repeated = true;
                    break;
                }
                slot = (slot + 1) & mask;
            }
            if (!repeated) entrySlots_[slot] = e + 1;
        }
    }
}

const ProfileEntry* ProfileImage::FindEntry(const ProfileSection& section, std::string_view name) const {
    const auto s = static_cast<std::uint32_t>(&section - sections_.data());
    const std::size_t mask = entrySlots_.size() - 1;
    for (std::size_t slot = HashFolded(s, name) & mask; entrySlots_[slot] != 0; slot = (slot + 1) & mask) {
        const std::uint32_t e = entrySlots_[slot] - 1;
        if (e >= section.firstEntry && e < section.firstEntry + section.entryCount &&
            EqualFolded(Text(entries_[e].name), name)) {
            return &entries_[e];
        }
    }
    return nullptr;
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
