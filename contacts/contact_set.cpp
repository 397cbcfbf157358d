#include "contacts/contact_set.h"

#include <string_view>

#include "contacts/profile_names.h"
#include "profile/token_list.h"

namespace vexmor {

void NumberEntry::Write(const CountryInfo& officeCountry, const OfficeRecord& office, const NumberSpec& source,
                        std::int32_t local, OfficeTextCopies& texts) {
    OfficeName = texts.Take(office.OfficeName);
    OfficeCountry = officeCountry.id;
    OfficeNorthAmerica = IsNorthAmerica(officeCountry) ? 1 : 0;
    Local = local;
    TollFree = source.TollFree;
    Number = texts.Take(source.Number);
}

void NumberEntry::DialPrefix(const CountryInfo& requested, char (&prefix)[sizeof(NumberInfo::DialPrefix)]) const {
    std::size_t length = 0;
    const CountryInfo* officeCountry = Local == 0 ? FindCountryById(OfficeCountry) : nullptr;
    if (officeCountry != nullptr) {
        for (const std::string_view part : {std::string_view(requested.accessPrefix), std::string_view(" "),
                                            std::string_view(officeCountry->callingCode), std::string_view(" ")}) {
            for (const char c : part) {
                if (length + 1 < sizeof prefix) prefix[length++] = c;
            }
        }
    }
    prefix[length] = '\0';
}

void AddressEntry::Write(const CountryInfo& officeCountry, const OfficeRecord& office, const OfficeText& mailAddress,
                         std::int32_t local, OfficeTextCopies& texts) {
    OfficeName = texts.Take(office.OfficeName);
    OfficeCountry = officeCountry.id;
    OfficeNorthAmerica = IsNorthAmerica(officeCountry) ? 1 : 0;
    Local = local;
    Address = texts.Take(mailAddress);
}

void ContactSet::MergeService(const CountryInfo& requested, const CountryInfo& officeCountry,
                              const OfficeRecord& office, const ServiceSpec& service, OfficeTextCopies& texts) {
    MergeGroup(requested, officeCountry, office, service.LocalGroup, 1, texts);
    MergeGroup(requested, officeCountry, office, service.ForeignGroup, 0, texts);
}

void ContactSet::MergeGroup(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                            const ContactSpec& group, std::int32_t local, OfficeTextCopies& texts) {
    if (!ListHoldsCountry(group.Countries.Text(), profile_names::kListSeparator, requested.id)) return;
    TakeGroup(officeCountry, office, group, local, texts);
}

void ContactSet::TakeGroup(const CountryInfo& officeCountry, const OfficeRecord& office, const ContactSpec& group,
                           std::int32_t local, OfficeTextCopies& texts) {
    Modem.Update(officeCountry, office, group.Modem, local, texts);
    Phone.Update(officeCountry, office, group.Phone, local, texts);
    Fax.Update(officeCountry, office, group.Fax, local, texts);
    Help.Update(officeCountry, office, group.Help, local, texts);
    MailAddress.Update(officeCountry, office, group.MailAddress, local, texts);
}

void ContactSet::Clear() {
    Modem.Clear();
    Phone.Clear();
    Fax.Clear();
    Help.Clear();
    MailAddress.Clear();
}

}  // namespace vexmor
