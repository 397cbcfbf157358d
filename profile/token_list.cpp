#include "profile/token_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "base/ascii.h"
#include "base/failure_guard.h"
#include "profile/code_page.h"

namespace vexmor {
namespace {

bool IsSpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

// Whether no byte starts a double-byte character. Asked once per process:
// the code page does not change while it runs.
bool PlainBytes() {
    static const bool kPlainBytes = !CodePageHasLeadBytes();
    return kPlainBytes;
}

// Position of the first separator in `rest`, stepping over the second byte of
// double-byte characters; npos when there is none.
std::size_t FindSeparator(std::string_view rest, char separator) {
    if (PlainBytes()) {
        if (rest.empty()) return std::string_view::npos;
        const void* at = std::memchr(rest.data(), separator, rest.size());
        return at != nullptr ? static_cast<std::size_t>(static_cast<const char*>(at) - rest.data())
                             : std::string_view::npos;
    }
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == separator) return i;
        if (IsLeadByte(static_cast<unsigned char>(rest[i])) && i + 1 < rest.size()) ++i;
    }
    return std::string_view::npos;
}

// Takes the next non-empty token off the front of `rest`; false when none is left.
bool NextToken(std::string_view& rest, char separator, std::string_view& token) {
    do {
        const std::size_t at = FindSeparator(rest, separator);
        if (at == std::string_view::npos) {
            token = rest;
            rest = {};
        } else {
            token = rest.substr(0, at);
            rest.remove_prefix(at + 1);
        }
        token = TrimListToken(token);
    } while (token.empty() && !rest.empty());
    return !token.empty();
}

// Calls onToken(token) for each token of `list` as NextToken takes them, until
// it returns true. Where no byte starts a double-byte character the bytes are
// walked in one loop: a country list is a few hundred bytes of short tokens,
// and a search call per token would cost more than the walk.
template <typename OnToken>
void ForEachToken(std::string_view list, char separator, OnToken onToken) {
    if (!PlainBytes()) {
        std::string_view token;
        while (NextToken(list, separator, token)) {
            if (onToken(token)) return;
        }
        return;
    }
    const char* at = list.data();
    const char* const end = at + list.size();
    while (at < end) {
        while (at < end && IsSpaceOrTab(*at)) ++at;
        const char* const start = at;
        while (at < end && *at != separator) ++at;
        const char* last = at;
        while (last > start && IsSpaceOrTab(last[-1])) --last;
        if (last > start && onToken(std::string_view(start, static_cast<std::size_t>(last - start)))) return;
        ++at;  // past the separator
    }
}

// Whether a token can be read where it starts, scanning its digits and the
// blanks after them: not in a double-byte code page, nor for a separator that
// is itself a blank or a digit (the library's lists use '|').
bool TokensAtTheirStart(char separator) {
    return PlainBytes() && !IsSpaceOrTab(separator) && (separator < '0' || separator > '9');
}

}  // namespace

std::uint32_t TokenIdentifier(std::string_view token) {
    if (token.empty() || token.size() > 5 || token.front() == '0') return 0;
    std::uint32_t value = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

bool ListHoldsCountry(std::string_view list, char separator, CountryId id) {
    // The identifier's decimal text, which a token must equal byte for byte.
    char digits[5];
    std::size_t length = 0;
    for (unsigned rest = id;; rest /= 10) {
        digits[length++] = static_cast<char>('0' + rest % 10);
        if (rest < 10) break;
    }
    std::reverse(digits, digits + length);
    if (!TokensAtTheirStart(separator)) {
        bool holds = false;
        ForEachToken(list, separator, [&](std::string_view token) {
            holds = token == "0" || token == std::string_view(digits, length);
            return holds;
        });
        return holds;
    }
    // Every list of the profile is asked once per call: each token is looked
    // at where it starts, for the identifier or "0" and the end of the token
    // after it, and otherwise stepped over, without being cut out first.
    const char* at = list.data();
    const char* const end = at + list.size();
    const auto endsToken = [&](const char* from) {
        while (from < end && IsSpaceOrTab(*from)) ++from;
        return from == end || *from == separator;
    };
    // A plain loop: the identifier is a few bytes, shorter than a call to memcmp.
    const auto startsWithWanted = [&](const char* from) {
        if (static_cast<std::size_t>(end - from) < length) return false;
        std::size_t same = 0;
        while (same < length && from[same] == digits[same]) ++same;
        return same == length;
    };
    while (at < end) {
        while (at < end && IsSpaceOrTab(*at)) ++at;
        if (startsWithWanted(at) && endsToken(at + length)) return true;
        if (at < end && *at == '0' && endsToken(at + 1)) return true;
        while (at < end && *at != separator) ++at;
        ++at;  // past the separator
    }
    return false;
}

ListedCountries::ListedCountries(std::string_view list, char separator) {
    const auto note = [&](std::string_view token) {
        if (token == "0") {
            every_ = true;
            return true;
        }
        const std::uint32_t id = TokenIdentifier(token);
        if (id >= kFirstCountryId && id - kFirstCountryId < kIds) {
            const std::size_t index = id - kFirstCountryId;
            words_[index / 64] |= std::uint64_t{1} << (index % 64);
        }
        return false;
    };
    if (!TokensAtTheirStart(separator)) {
        ForEachToken(list, separator, note);
        return;
    }
    // The lists of every office are read by each resolution of many
    // countries: a token of digits alone, as nearly all are, is taken where
    // it stands, and any other is cut out and read as the rules say.
    const char* at = list.data();
    const char* const end = at + list.size();
    while (at < end) {
        while (at < end && IsSpaceOrTab(*at)) ++at;
        const char* const start = at;
        while (at < end && *at >= '0' && *at <= '9') ++at;
        const char* after = at;
        while (after < end && IsSpaceOrTab(*after)) ++after;
        if (at > start && (after == end || *after == separator)) {
            if (note(std::string_view(start, static_cast<std::size_t>(at - start)))) return;
            at = after + 1;
            continue;
        }
        while (at < end && *at != separator) ++at;
        const char* last = at;
        while (last > start && IsSpaceOrTab(last[-1])) --last;
        if (last > start && note(std::string_view(start, static_cast<std::size_t>(last - start)))) return;
        ++at;  // past the separator
    }
}

void SeparatedList::Split(const char* text, char separator) {
    tokens_.clear();
    if (text == nullptr) return;
    std::string_view rest(text);
    AbsorbOutOfMemory([&] {
        // At most one token more than separators: room for all in one step.
        tokens_.reserve(static_cast<std::size_t>(std::count(rest.begin(), rest.end(), separator)) + 1);
        std::string_view token;
        while (NextToken(rest, separator, token)) tokens_.emplace_back(token);
    });
}

TokenList::TokenList(const char* text, char separator) {
    SeparatedList::Split(text, separator);
    UpdateWildcard();
}

void TokenList::Split(const char* text, char separator) {
    wildcard_ = false;
    SeparatedList::Split(text, separator);
    UpdateWildcard();
}

void TokenList::UpdateWildcard() {
    wildcard_ = false;
    wildcard_ = Contains("0");
}

bool TokenList::Contains(const char* query) const {
    if (wildcard_) return true;
    const std::string_view wanted(query);
    for (const std::string& token : Tokens()) {
        if (EqualIgnoringAsciiCase(token, wanted)) return true;
    }
    return false;
}

bool TokenList::ContainsCountry(CountryId id) const {
    char text[8];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(id));
    return Contains(text);
}

std::string_view TrimListToken(std::string_view token) {
    while (!token.empty() && IsSpaceOrTab(token.front())) token.remove_prefix(1);
    while (!token.empty() && IsSpaceOrTab(token.back())) token.remove_suffix(1);
    return token;
}

std::vector<std::string_view> ListTokenViews(std::string_view list, char separator) {
    std::vector<std::string_view> views;
    std::string_view token;
    while (NextToken(list, separator, token)) views.push_back(token);
    return views;
}

}  // namespace vexmor
