#include "profile/profile_syntax_portable.h"

#include "base/ascii.h"

namespace vexmor {

std::int32_t ParseProfileInt(std::string_view text) {
    std::size_t i = 0;
    // The C library's way of reading a number, which skips its own blanks.
    while (i < text.size() && IsAsciiBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint32_t value = 0;
    if (text.substr(i).starts_with("0x")) {
        for (i += 2; i < text.size(); ++i) {
            const char c = text[i];
            std::uint32_t digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                break;
            }
            value = value * 16 + digit;
        }
    } else {
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            value = value * 10 + static_cast<std::uint32_t>(text[i] - '0');
        }
    }
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

std::int32_t ProfileIntOfValue(std::string_view value, std::int32_t defaultValue) {
    const std::string_view text = CutLikeGetInt(value);
    return text.empty() ? defaultValue : ParseProfileInt(text);
}

}  // namespace vexmor
