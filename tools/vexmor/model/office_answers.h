// Which answers an office of the model gives: the contacts each of its groups
// offers as records keep them, whether an answer's cell is one of them, and
// the countries whose answers take an entry from it.
#ifndef VEXMOR_TOOLS_MODEL_OFFICE_ANSWERS_H
#define VEXMOR_TOOLS_MODEL_OFFICE_ANSWERS_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/model/profile_model.h"

namespace vexmor::tool::model {

// A contact that a group of an office gives.
struct GivenContact {
    int slot = 0;            // its Number or Address key
    std::size_t column = 0;  // the answers' column of its service and contact
    bool address = false;
    std::string_view text;  // as the record keeps it
};

// Whether `group` (0 to kOfficeGroupCount - 1) is a Local group.
bool IsLocalGroup(int group);

// The name the office's records carry.
std::string_view OfficeRecordName(const ProfileModel& model, const Office& office);

// The contacts `group` of the office gives, in the record's order.
std::vector<GivenContact> GivenContacts(const ProfileModel& model, const Office& office, int group);

// Whether an answer's cell is `contact` as `group` of the office gives it.
bool AnswerIsFrom(const MatrixCell& cell, const ProfileModel& model, const Office& office, int group,
                  const GivenContact& contact);

// The countries, in table order, whose answer takes the contact that key
// `slot` names (a number, its toll-free flag or an address) from this
// office's group; for a group's Countries key, those that take any contact
// of the group; for the office's own keys, those that take anything from
// the office. None for an office that contributes nothing.
std::vector<std::uint16_t> CountriesServedBy(const ProfileModel& model, const Office& office, int slot);

}  // namespace vexmor::tool::model

#endif
