// A change to the answers in one line, short enough for an editor's title:
// what a quick fix would change for customers.
#ifndef VEXMOR_TOOLS_CHANGE_BRIEF_H
#define VEXMOR_TOOLS_CHANGE_BRIEF_H

#include <string>
#include <vector>

#include "vexmor/matrix/profile_diff.h"

namespace vexmor::tool {

// "Austria's Registration phone: 00 49 30 5550 183 → 030 5550 181": whose
// answer changes, which one, and from what to what, in vexmor diff's words
// (a number as the countries dial it, when they all dial it alike). Values
// are cut to a few dozen characters; the texts are the profile's as they
// are.
std::string ChangeInBrief(const ProfileChange& change);

// The first change in brief, then how many more ("... and 2 more"); "" for
// none.
std::string ChangesInBrief(const std::vector<ProfileChange>& changes);

}  // namespace vexmor::tool

#endif
