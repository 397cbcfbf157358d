// The ASCII rules that every layer reads names and numbers by. Profile
// functions fold only ASCII letters, and numbers skip only these blanks,
// whatever the locale, so these never ask the C library.
#ifndef VEXMOR_BASE_ASCII_H
#define VEXMOR_BASE_ASCII_H

#include <cstddef>
#include <string_view>

namespace vexmor {

// `c` in lower case when it is an ASCII letter, otherwise as it is.
constexpr char FoldAsciiCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// `c` in upper case when it is an ASCII letter, for texts shown in capitals.
constexpr char UpperAsciiCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether two texts are equal after folding ASCII letters; other bytes compare
// as themselves, so non-ASCII text matches only when its bytes are equal.
constexpr bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Names are mostly asked for as they are written.
    if (a == b) return true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAsciiCase(a[i]) != FoldAsciiCase(b[i])) return false;
    }
    return true;
}

// Space, tab, LF, vertical tab, form feed or CR: what the C library's number
// parsing skips ahead of a number. (The profile's own blanks are its rule:
// IsProfileBlank.)
constexpr bool IsAsciiBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace vexmor

#endif
