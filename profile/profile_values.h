// What a keyed read keeps of a value: a read into a buffer of N bytes keeps
// the first N - 1 and the NUL. Two buffers matter: ReadString's, and the one
// GetPrivateProfileIntA reads a number's text into. Our own reader's keyed
// reads and its walk over a section, and the tool's linter, all cut by these.
#ifndef VEXMOR_PROFILE_PROFILE_VALUES_H
#define VEXMOR_PROFILE_PROFILE_VALUES_H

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

}  // namespace vexmor

#endif
