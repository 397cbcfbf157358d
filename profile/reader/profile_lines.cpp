// Splitting a profile's text into lines, and the lines into sections and
// entries, as the Windows profile functions split them.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <new>

#include "profile/reader/large_pages.h"
#include "profile/reader/profile_image.h"
#include "profile/reader/profile_rules.h"
#include "profile/reader/text_decoding.h"

namespace vexmor {
namespace {

std::atomic<std::uint64_t> gParseCount{0};

static_assert(sizeof(ProfileEntry) == 16, "a big file has one entry per line");

// A name or value read as the C string it is handed on as: up to a NUL byte.
std::string_view CutAtNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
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

}  // namespace

std::uint64_t ProfileImageParseCount() {
    return gParseCount.load();
}

ProfileImage ProfileImage::FromBytes(ProfileBytes fileBytes) {
    ++gParseCount;
    ProfileImage image;
    image.text_ = DecodeProfileText(std::move(fileBytes));
    // The index addresses the text with 32-bit offsets.
    if (image.text_.Size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();

    const std::string_view text = image.text_.View();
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
        const std::string_view line = TrimProfileBlanks(text.substr(lineStart, lineEnd - lineStart));
        // Names and values end at a NUL, as the C strings they are handed on as.
        const bool hasNul = lineEnds.NulWithin(lineStart, lineEnd);
        auto cut = [hasNul](std::string_view part) { return hasNul ? CutAtNul(part) : part; };
        lineStart = lineEnd + 1;
        if (line.empty()) continue;

        if (line.front() == '[') {
            // The name runs to the last ']' of the line; text after it is ignored.
            const std::size_t close = line.rfind(']');
            if (close != std::string_view::npos && close > 0) {
                const std::string_view name = cut(TrimProfileBlanks(line.substr(1, close - 1)));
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
        const std::string_view rawName = TrimProfileBlanks(line.substr(0, equals));
        if (rawName.empty() && lastNameEmpty) continue;
        const std::string_view name = cut(rawName);
        lastNameEmpty = name.empty();
        ProfileEntry entry;
        entry.name = rangeOf(name);
        if (equalsAt != nullptr) {
            entry.value = rangeOf(UnquoteProfileValue(cut(TrimProfileBlanks(line.substr(equals + 1)))));
        }
        image.entries_.push_back(entry);
        ++image.sections_.back().entryCount;
    }
    image.IndexSections();
    return image;
}

std::uint32_t ProfileImage::LineOf(const ProfileEntry& entry) const {
    return LineOfOffset(entry.name.offset);
}

std::uint32_t ProfileImage::LineOfOffset(std::uint32_t offset) const {
    if (lineStarts_.empty()) {
        // A line starts at the text's start and after each line end; CR LF is one end.
        lineStarts_.push_back(0);
        const std::string_view text = text_.View();
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (text[i] == '\r' || text[i] == '\n') lineStarts_.push_back(static_cast<std::uint32_t>(i + 1));
        }
    }
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    return static_cast<std::uint32_t>(after - lineStarts_.begin());
}

std::uint32_t ProfileImage::LineOf(const ProfileSection& section) const {
    if (&section == sections_.data()) return 0;
    return LineOf(ProfileEntry{section.name});
}

}  // namespace vexmor
