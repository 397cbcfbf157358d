// What a keyed read keeps of a value: a read into a buffer of N bytes keeps
// the first N - 1 and the NUL. Two buffers matter: ReadString's, and the one
// GetPrivateProfileIntA reads a number's text into. Our own reader's keyed
// reads and its walk over a section, and the tool's linter, all cut by these.
// And the longest name a read can ask for at all.
#ifndef VEXMOR_PROFILE_PROFILE_VALUES_H
#define VEXMOR_PROFILE_PROFILE_VALUES_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexmor {

// A value read by key keeps at most its first kValueBytes bytes: ReadString's
// buffer holds them and a NUL.
inline constexpr std::uint32_t kValueBytes = 259;
inline constexpr std::uint32_t kValueBufferSize = kValueBytes + 1;

// GetPrivateProfileIntA reads a value as text into a buffer of this size
// first: digits beyond its 29th byte are not seen.
inline constexpr std::uint32_t kProfileIntTextSize = 30;

// What a buffer of `size` bytes (at least 1) keeps of `text`.
constexpr std::string_view CutToBuffer(std::string_view text, std::uint32_t size) {
    return text.substr(0, size - 1);
}

// A value as ReadString hands it out.
constexpr std::string_view CutLikeReadString(std::string_view value) {
    return CutToBuffer(value, kValueBufferSize);
}

// The text GetPrivateProfileIntA reads a number from.
constexpr std::string_view CutLikeGetInt(std::string_view value) {
    return CutToBuffer(value, kProfileIntTextSize);
}

// The longest section name, key name, default text or path, in bytes, that
// the system's profile functions can be handed. They convert each to UTF-16
// into a counted string of at most 32 767 units with its NUL; a longer one
// does not fit, and they go on reading through a stale pointer (a crash of
// the 64-bit DLL under Wine). A read that would need a longer one is asked of
// no file instead, by both builds: see ProfileService. In a code page of one
// byte per character (the tests' 1252, and our UTF-8 on Linux counted in
// bytes) this is the exact limit; where a character takes several bytes it
// turns away a few names that would have fitted, never one that would not.
inline constexpr std::size_t kLongestProfileName = 32766;

// Whether `text` (null passes: it is no text) may be handed to the profile
// functions. Looks at no more than kLongestProfileName + 1 bytes.
constexpr bool FitsProfileFunctions(const char* text) {
    if (text == nullptr) return true;
    for (std::size_t at = 0; at <= kLongestProfileName; ++at) {
        if (text[at] == '\0') return true;
    }
    return false;
}

}  // namespace vexmor

#endif
