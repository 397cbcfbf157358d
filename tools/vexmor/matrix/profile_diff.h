// What changes for customers between two profiles: every contact of every
// country, the web site and the tax text, with the countries that share a
// change grouped into one.
#ifndef VEXMOR_TOOLS_PROFILE_DIFF_H
#define VEXMOR_TOOLS_PROFILE_DIFF_H

#include <cstdint>
#include <string>
#include <vector>

#include "vexmor/matrix/contact_matrix.h"

namespace vexmor::tool {

struct ProfileChange {
    std::string what;  // a contact column's name, "Web site" or "Tax"
    std::string before;
    std::string after;
    std::vector<std::uint16_t> countries;  // in table order
};

// The changes from `old` to `now`, ordered by contact, then by old and new text.
std::vector<ProfileChange> CompareMatrices(const ContactMatrix& old, const ContactMatrix& now);

// The changes between two profiles, which are shown by these names.
struct ProfileDiff {
    std::string oldName;
    std::string newName;
    std::vector<ProfileChange> changes;
};

// The changes as one self-contained page.
std::string RenderDiffHtml(const ProfileDiff& diff);

}  // namespace vexmor::tool

#endif
