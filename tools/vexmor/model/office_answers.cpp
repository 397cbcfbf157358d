/*
 * Finds which countries' answers take their contacts from a given office. GivenContacts turns one
 * group's entries into texts with the answer column each would fill, AnswerIsFrom compares such a
 * text with one cell, and CountriesServedBy runs both over the groups and the rows. Texts are cut
 * to the record's field sizes before they are compared.
 */
#include "vexmor/model/office_answers.h"

#include "contacts/profile_names.h"
#include "profile/token_list.h"
#include "vexmor/model/record_fields.h"

namespace vexmor::tool::model {

// Groups are numbered service by service: the remainder gives the group's place within its
// service, and the quotient, used in GivenContacts, the service.
bool IsLocalGroup(int group) {
    return kOfficeGroupsOfService[static_cast<std::size_t>(group % kGroupsPerService)].local != 0;
}

std::string_view OfficeRecordName(const ProfileModel& model, const Office& office) {
    return model.RecordText(office.read[static_cast<std::size_t>(OfficeOwnKeySlot(OfficeKeyKind::OfficeName))],
                            kOfficeNameBytes);
}

std::vector<GivenContact> GivenContacts(const ProfileModel& model, const Office& office, int group) {
    std::vector<GivenContact> given;
    const std::size_t service = static_cast<std::size_t>(group / kGroupsPerService);
    for (int contact = 0; contact < kOfficeContactCount; ++contact) {
        const bool address = kOfficeContacts[contact].kind == ContactKind::Address;
        const int slot = ContactKeySlot(group, contact, address ? OfficeKeyKind::Address : OfficeKeyKind::Number);
        const std::string_view text =
            model.RecordText(office.read[static_cast<std::size_t>(slot)], address ? kAddressBytes : kNumberBytes);
        // An absent key and an empty value both read as empty text, so neither can match a cell.
        if (text.empty()) continue;
        given.push_back({slot, service * kContactsPerService + static_cast<std::size_t>(contact), address, text});
    }
    return given;
}

bool AnswerIsFrom(const MatrixCell& cell, const ProfileModel& model, const Office& office, int group,
                  const GivenContact& contact) {
    // Origin is judged by value: local flag, country, office name and text must all agree. The
    // null test has to come before the country's id is read.
    return office.country != nullptr && (cell.kind == CellKind::Local || cell.kind == CellKind::Abroad) &&
           cell.local == IsLocalGroup(group) && cell.officeCountry == office.country->id &&
           cell.office == OfficeRecordName(model, office) && cell.raw == contact.text;
}

std::vector<std::uint16_t> CountriesServedBy(const ProfileModel& model, const Office& office, int slot) {
    std::vector<std::uint16_t> served;
    // Returning here also spares building the answers, which the model makes on first use.
    if (office.country == nullptr) return served;
    const ContactMatrix& answers = model.Answers();
    const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(slot)];
    std::vector<bool> takes(answers.rows.size(), false);
    for (int group = 0; group < kOfficeGroupCount; ++group) {
        // A key with a negative group belongs to no single group, so every group is looked at.
        if (key.group >= 0 && key.group != group) continue;
        const ListedCountries listed(model.ValueAsRead(office.read[static_cast<std::size_t>(GroupListSlot(group))]),
                                     profile_names::kListSeparator);
        for (const GivenContact& contact : GivenContacts(model, office, group)) {
            // A contact's own keys ask for that contact alone.
            if (key.group >= 0 && key.item >= 0 &&
                contact.column % kContactsPerService != static_cast<std::size_t>(key.item)) {
                continue;
            }
            for (std::size_t row = 0; row < answers.rows.size(); ++row) {
                // A row already taken is skipped; otherwise the assignment below could turn its
                // true back to false at a later contact.
                if (takes[row] || !listed.Holds(answers.rows[row].country)) continue;
                takes[row] = AnswerIsFrom(answers.rows[row].cells[contact.column], model, office, group, contact);
            }
        }
    }
    // Collecting by row keeps table order and names a country once, however many contacts it
    // takes.
    for (std::size_t row = 0; row < answers.rows.size(); ++row) {
        if (takes[row]) served.push_back(answers.rows[row].country);
    }
    return served;
}

}  // namespace vexmor::tool::model
