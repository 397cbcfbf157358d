#include "contacts/contact_set.h"

#include <string_view>

#include "contacts/profile_names.h"
#include "profile/token_list.h"

namespace vexmor {

void EntryOrigin::TakeOrigin(const CountryInfo& officeRow, const OfficeRecord& office, std::int32_t isLocal,
                             OfficeTextCopies& texts) {
    officeName = texts.Take(office.officeName);
    officeCountry = officeRow.id;
    officeNorthAmerica = IsNorthAmerica(officeRow) ? 1 : 0;
    local = isLocal;
}

void NumberEntry::Write(const CountryInfo& officeRow, const OfficeRecord& office, const NumberRecord& source,
                        std::int32_t isLocal, OfficeTextCopies& texts) {
    TakeOrigin(officeRow, office, isLocal, texts);
    tollFree = source.tollFree;
    number = texts.Take(source.number);
}

void NumberEntry::DialPrefix(const CountryInfo& requested, char (&prefix)[sizeof(NumberInfo::DialPrefix)]) const {
    std::size_t length = 0;
    const CountryInfo* officeRow = local == 0 ? FindCountryById(officeCountry) : nullptr;
    if (officeRow != nullptr) {
        for (const std::string_view part : {std::string_view(requested.accessPrefix), std::string_view(" "),
                                            std::string_view(officeRow->callingCode), std::string_view(" ")}) {
            for (const char c : part) {
                if (length + 1 < sizeof prefix) prefix[length++] = c;
            }
        }
    }
    prefix[length] = '\0';
}

void AddressEntry::Write(const CountryInfo& officeRow, const OfficeRecord& office, const OfficeText& source,
                         std::int32_t isLocal, OfficeTextCopies& texts) {
    TakeOrigin(officeRow, office, isLocal, texts);
    address = texts.Take(source);
}

void ContactSet::MergeService(const CountryInfo& requested, const CountryInfo& officeCountry,
                              const OfficeRecord& office, const ServiceRecord& service, OfficeTextCopies& texts) {
#define OFFICE_GROUP(id, text, member, local) \
    MergeGroup(requested, officeCountry, office, service.member, local, texts);
#include "contacts/office_keys.inc"
}

void ContactSet::MergeGroup(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                            const ContactRecord& group, std::int32_t local, OfficeTextCopies& texts) {
    if (!ListHoldsCountry(group.countries.Text(), profile_names::kListSeparator, requested.id)) return;
    TakeGroup(officeCountry, office, group, local, texts);
}

void ContactSet::TakeGroup(const CountryInfo& officeCountry, const OfficeRecord& office, const ContactRecord& group,
                           std::int32_t local, OfficeTextCopies& texts) {
#define OFFICE_CONTACT(id, text, kind, member, noun) member.Update(officeCountry, office, group.member, local, texts);
#include "contacts/office_keys.inc"
}

void ContactSet::Clear() {
#define OFFICE_CONTACT(id, text, kind, member, noun) member.Clear();
#include "contacts/office_keys.inc"
}

}  // namespace vexmor
