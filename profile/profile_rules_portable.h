// How the portable profile service answers from the entries of an image: which
// keys it lists, and how an entry's text becomes the value it hands out. Kept
// apart from the service so that the vexmor tool's linter reads a profile by
// the very same rules.
#ifndef VEXMOR_PROFILE_PROFILE_RULES_PORTABLE_H
#define VEXMOR_PROFILE_PROFILE_RULES_PORTABLE_H

#include <cstdint>
#include <string_view>

#include "profile/profile_image_portable.h"

namespace vexmor {

// Whether a section's key list names the entry. Lines without '=' are not
// listed; nor are lines starting with ';', comments, though both are found by
// their name.
bool IsListedKey(const ProfileImage& image, const ProfileEntry& entry);

// GetPrivateProfileIntA reads a value as text into a buffer of this size
// first: digits beyond its 29th byte are not seen.
inline constexpr std::uint32_t kProfileIntTextSize = 30;

// One pair of matching quotes, single or double, around a value or default is
// not part of the text handed out.
std::string_view UnquoteProfileValue(std::string_view text);

// How GetPrivateProfileIntA reads a value, as Wine's does: control characters
// and spaces skipped, one sign, then "0x" and hex digits (of either case),
// "0o" and octal digits, "0b" and binary digits, or else decimal digits, up to
// the first other character. The prefixes are lower case only; the number
// wraps around at 32 bits; no digits give 0.
std::int32_t ParseProfileInt(std::string_view text);

}  // namespace vexmor

#endif
