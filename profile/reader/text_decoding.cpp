#include "profile/reader/text_decoding.h"

#include <string_view>

namespace vexmor {
namespace {

void AppendUtf8(ProfileBytes& out, char32_t code) {
    if (code < 0x80) {
        out.Append(static_cast<char>(code));
    } else if (code < 0x800) {
        out.Append(static_cast<char>(0xC0 | (code >> 6)));
        out.Append(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.Append(static_cast<char>(0xE0 | (code >> 12)));
        out.Append(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.Append(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.Append(static_cast<char>(0xF0 | (code >> 18)));
        out.Append(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.Append(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.Append(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// UTF-16 text after its byte-order mark, as UTF-8 (the Linux build's 8-bit
// code page). An odd last byte is half a unit and dropped; a lone surrogate
// becomes U+FFFD.
ProfileBytes Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const std::size_t units = bytes.size() / 2;
    auto unitAt = [&](std::size_t i) -> char16_t {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    // Each unit gives at most 3 bytes; a pair of units gives 4.
    ProfileBytes out = ProfileBytes::Uninitialized(units * 3);
    out.Truncate(0);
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

}  // namespace

ProfileBytes DecodeProfileText(ProfileBytes fileBytes) {
    const std::string_view bytes = fileBytes.View();
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        fileBytes.DropFront(3);
        return fileBytes;
    }
    if (bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes.substr(2), true);
    return fileBytes;
}

}  // namespace vexmor
