#include "profile/reader/profile_syntax.h"

namespace vexmor {

namespace {

// The value of `c` as a digit of `base`, or `base` when it is none.
std::uint32_t DigitValue(char c, std::uint32_t base) {
    std::uint32_t digit = base;
    if (c >= '0' && c <= '9') {
        digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
        digit = static_cast<std::uint32_t>(c - 'A' + 10);
    }
    return digit < base ? digit : base;
}

}  // namespace

std::int32_t ParseProfileInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSkippedBeforeNumber(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint32_t base = 10;
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("0x")) {
        base = 16;
    } else if (rest.starts_with("0o")) {
        base = 8;
    } else if (rest.starts_with("0b")) {
        base = 2;
    }
    if (base != 10) i += 2;
    std::uint32_t value = 0;
    for (; i < text.size(); ++i) {
        const std::uint32_t digit = DigitValue(text[i], base);
        if (digit == base) break;
        value = value * base + digit;
    }
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

std::int32_t ProfileIntOfValue(std::string_view value, std::int32_t defaultValue) {
    const std::string_view text = CutLikeGetInt(value);
    return text.empty() ? defaultValue : ParseProfileInt(text);
}

}  // namespace vexmor
