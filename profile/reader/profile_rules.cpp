#include "profile/reader/profile_rules.h"

namespace vexmor {

bool IsListedKey(const ProfileImage& image, const ProfileEntry& entry) {
    if (!entry.HasValue()) return false;
    return !IsProfileComment(image.Text(entry.name));
}

}  // namespace vexmor
