// Why the library never reads a section or a listing, in the words that the
// linter's findings and the editor's hovers both use.
#ifndef VEXMOR_TOOLS_MODEL_UNREAD_WORDING_H
#define VEXMOR_TOOLS_MODEL_UNREAD_WORDING_H

#include <string>

#include "vexmor/model/profile_model.h"

namespace vexmor::tool::model {

// Why no office is read from `section` (a section named "Office" + a name),
// as the end of "section [OfficeX] is never read: ..."; empty when one is.
std::string WhyUnreadText(const ProfileModel& model, const ProfileSection& section);

// Why the walk of [Offices] never reads the office that `entry` (a key of an
// [Offices] section) lists; empty when it does.
std::string WhyListingUnreadText(const ProfileModel& model, const ProfileSection& section, const ProfileEntry& entry);

}  // namespace vexmor::tool::model

#endif
