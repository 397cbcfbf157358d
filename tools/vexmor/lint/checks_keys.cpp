// What any section's keys can get wrong alike: a key that repeats one above
// it, and a key whose line has no '='.
#include "vexmor/lint/linter.h"

namespace vexmor::tool::lint {

bool ProfileLinter::RepeatsKey(const ProfileSection& section, const ProfileEntry& entry, std::string_view key,
                               std::string_view consequence) {
    if (IsFirstOfName(section, entry)) return false;
    const ProfileEntry& first = *image_.FindEntry(section, Name(entry));
    AtKey(entry, Rule::RepeatedKey,
          std::string(key) + " repeats line " + std::to_string(Line(first)) + ": " + std::string(consequence));
    return true;
}

bool ProfileLinter::LacksEquals(const ProfileEntry& entry, std::string_view key, std::string_view consequence) {
    if (entry.HasValue()) return false;
    AtKey(entry, Rule::NoEquals, std::string(key) + " has no '=': " + std::string(consequence));
    return true;
}

}  // namespace vexmor::tool::lint
