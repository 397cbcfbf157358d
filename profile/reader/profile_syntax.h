// How our own reader reads a profile's text, as the Windows profile functions
// read it: the blanks dropped around names and values, the quotes dropped
// around a value, and how a number is read from a value. One function each,
// for the parse, the service's answers and the vexmor tool's linter.
#ifndef VEXMOR_PROFILE_READER_PROFILE_SYNTAX_H
#define VEXMOR_PROFILE_READER_PROFILE_SYNTAX_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "profile/profile_values.h"

namespace vexmor {

// Space, tab, LF, vertical tab, form feed or CR: the blanks the profile
// functions drop around section names, key names and values.
constexpr bool IsProfileBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr std::string_view TrimProfileBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsProfileBlank(text[begin])) ++begin;
    while (end > begin && IsProfileBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// A line whose name starts with ';' is a comment: the key lists leave it out,
// and nothing asks for it by name. '#' starts no comment.
constexpr bool IsProfileComment(std::string_view name) {
    return !name.empty() && name.front() == ';';
}

// The quotes that may stand around a value: single or double.
constexpr bool IsProfileQuote(char c) {
    return c == '"' || c == '\'';
}

// One pair of matching quotes around a value or default is not part of the
// text handed out.
constexpr std::string_view UnquoteProfileValue(std::string_view text) {
    if (text.size() >= 2 && IsProfileQuote(text.front()) && text.back() == text.front()) {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// The characters GetPrivateProfileIntA passes over before a number, as
// Wine's does: every control character and the space; DEL is not one.
constexpr bool IsSkippedBeforeNumber(char c) {
    return static_cast<unsigned char>(c) <= ' ' && c != '\0';
}

// How GetPrivateProfileIntA reads a value, as Wine's does: the characters
// above skipped, one sign, then "0x" and hex digits (of either case), "0o" and
// octal digits, "0b" and binary digits, or else decimal digits, up to the
// first other character. The prefixes are lower case only; the number wraps
// around at 32 bits; no digits give 0.
std::int32_t ParseProfileInt(std::string_view text);

// What GetPrivateProfileIntA answers for a key whose value is `value`:
// `defaultValue` when the text it reads (CutLikeGetInt) is empty, else that
// text's number.
std::int32_t ProfileIntOfValue(std::string_view value, std::int32_t defaultValue);

}  // namespace vexmor

#endif
