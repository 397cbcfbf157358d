#include "vexmor/lsp/office_facts.h"

#include <algorithm>

#include "contacts/profile_names.h"
#include "country/country_table.h"
#include "profile/profile_values.h"
#include "profile/token_list.h"
#include "vexmor.h"
#include "vexmor/lsp/profile_places.h"
#include "vexmor/text/contact_names.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool::lsp {
namespace {

using namespace profile_names;

std::string_view ContactWords(const OfficeContactInfo& contact) {
    switch (contact.word) {
        case OfficeWord::Modem: return "modem number";
        case OfficeWord::Phone: return "telephone number";
        case OfficeWord::Fax: return "fax number";
        case OfficeWord::Help: return "help line";
        default: return "postal address";
    }
}

std::string GroupWords(int group) {
    const OfficeGroupInfo& info = kOfficeGroupsOfService[static_cast<std::size_t>(group % kGroupsPerService)];
    return "the " + std::string(OfficeWordText(kOfficeServices[group / kGroupsPerService])) + " service's " +
           std::string(OfficeWordText(info.word)) + " group";
}

std::string Dialled(int group) {
    return kOfficeGroupsOfService[static_cast<std::size_t>(group % kGroupsPerService)].local != 0
               ? "dialled as it stands"
               : "dialled from abroad: the caller's international access prefix and the office's calling code go "
                 "ahead of it";
}

bool IsLocalGroup(int group) {
    return kOfficeGroupsOfService[static_cast<std::size_t>(group % kGroupsPerService)].local != 0;
}

// What the record keeps of a value: ReadString's cut, then the field's size.
std::string_view RecordText(const ProfileImage& image, const ProfileEntry* entry, std::size_t field) {
    if (entry == nullptr || !entry->HasValue()) return {};
    return CutLikeReadString(image.Value(*entry)).substr(0, field);
}

// Whether the answer's cell is this group's contact, as its record shows it.
bool CellIsFrom(const MatrixCell& cell, std::string_view officeName, std::uint16_t officeCountry, bool local,
                std::string_view given) {
    return (cell.kind == CellKind::Local || cell.kind == CellKind::Abroad) && cell.local == local &&
           cell.officeCountry == officeCountry && cell.office == officeName && cell.raw == given;
}

}  // namespace

std::string KeyMeaning(const OfficeKeyInfo& key) {
    switch (key.kind) {
        case OfficeKeyKind::OfficeName:
            return "the office's name, which every contact it gives carries (at most 63 bytes reach the record)";
        case OfficeKeyKind::Country:
            return "the office's country identifier, e.g. 1080; an office without one contributes nothing";
        case OfficeKeyKind::Tax: return "read, but consulted by nothing";
        case OfficeKeyKind::Countries:
            return "the countries " + GroupWords(key.group) +
                   " serves: identifiers separated by '|', 0 for every "
                   "country";
        case OfficeKeyKind::Number:
            return "the " + std::string(ContactWords(kOfficeContacts[static_cast<std::size_t>(key.item)])) + " that " +
                   GroupWords(key.group) + " gives, " + Dialled(key.group);
        case OfficeKeyKind::Free:
            return "1 when " + GroupWords(key.group) + "'s " +
                   std::string(ContactWords(kOfficeContacts[static_cast<std::size_t>(key.item)])) +
                   " is toll-free, else 0";
        case OfficeKeyKind::Address:
            return "the postal address that " + GroupWords(key.group) +
                   " gives, lines separated by '|'; @Department@ is left for the host to fill";
    }
    return {};
}

std::string_view ReadOfficeOf(const ProfileImage& image, const ProfileSection& section) {
    const std::string_view office = OfficeOfSection(image.Text(section.name));
    if (office.empty() || image.FindSection(image.Text(section.name)) != &section) return {};
    const ProfileSection* offices = image.FindSection(kOfficesSection);
    if (offices == nullptr) return {};
    const ProfileEntry* listing = image.FindEntry(*offices, office);
    return listing == nullptr ? std::string_view() : image.Text(listing->name);
}

const ProfileEntry* ReadEntry(const ProfileImage& image, const ProfileSection& section, int slot) {
    return image.FindEntry(section, kOfficeKeys[static_cast<std::size_t>(slot)].Name());
}

std::vector<std::uint16_t> CountriesServedBy(const ProfileImage& image, const ProfileSection& section, int slot,
                                             const ContactMatrix& matrix) {
    std::vector<std::uint16_t> served;
    if (ReadOfficeOf(image, section).empty()) return served;
    const std::string officeName(RecordText(image,
                                            ReadEntry(image, section, OfficeOwnKeySlot(OfficeKeyKind::OfficeName)),
                                            sizeof(NumberInfo::OfficeName) - 1));
    const CountryInfo* country = FindCountryByText(
        RecordText(image, ReadEntry(image, section, OfficeOwnKeySlot(OfficeKeyKind::Country)), kValueBytes));
    if (country == nullptr) return served;
    const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(slot)];
    std::vector<bool> takes(matrix.rows.size(), false);
    for (int group = 0; group < kOfficeGroupCount; ++group) {
        if (key.group >= 0 && key.group != group) continue;
        const ListedCountries listed(RecordText(image, ReadEntry(image, section, GroupListSlot(group)), kValueBytes),
                                     kListSeparator);
        for (int contact = 0; contact < kOfficeContactCount; ++contact) {
            if (key.item >= 0 && key.group >= 0 && key.item != contact) continue;
            const bool address = kOfficeContacts[contact].kind == ContactKind::Address;
            const int given = ContactKeySlot(group, contact, address ? OfficeKeyKind::Address : OfficeKeyKind::Number);
            const std::string_view text =
                RecordText(image, ReadEntry(image, section, given),
                           address ? sizeof(AddressInfo::Address) - 1 : sizeof(NumberInfo::Number) - 1);
            if (text.empty()) continue;
            const std::size_t column = static_cast<std::size_t>(group / kGroupsPerService) * kContactsPerService +
                                       static_cast<std::size_t>(contact);
            for (std::size_t row = 0; row < matrix.rows.size(); ++row) {
                if (takes[row] || !listed.Holds(matrix.rows[row].country)) continue;
                takes[row] =
                    CellIsFrom(matrix.rows[row].cells[column], officeName, country->id, IsLocalGroup(group), text);
            }
        }
    }
    for (std::size_t row = 0; row < matrix.rows.size(); ++row) {
        if (takes[row]) served.push_back(matrix.rows[row].country);
    }
    return served;
}

std::string CountryLabel(std::uint16_t id) {
    return CountryName(id) + " (" + std::to_string(id) + ")";
}

std::string CountryNames(const std::vector<std::uint16_t>& countries, std::size_t shown) {
    if (countries.empty()) return "none";
    if (countries.size() == static_cast<std::size_t>(CountryCount())) return "every country";
    std::string text;
    const std::size_t named = countries.size() > shown + 1 ? shown : countries.size();
    for (std::size_t i = 0; i < named; ++i) {
        if (i != 0) text += i + 1 == countries.size() ? " and " : ", ";
        text += CountryLabel(countries[i]);
    }
    if (named < countries.size()) text += " and " + std::to_string(countries.size() - named) + " more";
    return text;
}

std::vector<std::uint16_t> ListedCountryIds(std::string_view list) {
    std::vector<std::uint16_t> ids;
    const ListedCountries listed(list, kListSeparator);
    if (listed.HoldsEvery()) {
        for (std::int32_t i = 0; i < CountryCount(); ++i) ids.push_back(CountryAt(i)->id);
    } else {
        listed.ForEachListed([&](CountryId id) { ids.push_back(id); });
    }
    return ids;
}

}  // namespace vexmor::tool::lsp
