// How our own reader answers from the entries of an image: which
// keys it lists, and how an entry's text becomes the value it hands out (the
// syntax rules and the cuts of keyed reads). Kept apart from the service so
// that the vexmor tool's linter reads a profile by the very same rules.
#ifndef VEXMOR_PROFILE_READER_PROFILE_RULES_H
#define VEXMOR_PROFILE_READER_PROFILE_RULES_H

#include "profile/profile_values.h"
#include "profile/reader/profile_image.h"
#include "profile/reader/profile_syntax.h"

namespace vexmor {

// Whether a section's key list names the entry. Lines without '=' are not
// listed; nor are lines starting with ';', comments, though both are found by
// their name.
bool IsListedKey(const ProfileImage& image, const ProfileEntry& entry);

}  // namespace vexmor

#endif
