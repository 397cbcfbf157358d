#include "profile/reader/profile_rules.h"

namespace vexmor {

bool IsListedKey(const ProfileImage& image, const ProfileEntry& entry) {
    if (!entry.HasValue()) return false;
    const std::string_view name = image.Text(entry.name);
    return name.empty() || name.front() != ';';
}

}  // namespace vexmor
