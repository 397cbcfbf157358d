#include "contacts/contact_set.h"

#include "contacts/profile_names.h"
#include "profile/token_list.h"

namespace vexmor {
namespace {

// Whether a new contact may overwrite an entry: an unfilled entry always, a
// filled foreign one only for a local contact, a filled local one never.
bool MayOverwrite(bool filled, std::int32_t entryLocal, std::int32_t newLocal) {
    if (!filled) return true;
    return entryLocal == 0 && newLocal != 0;
}

const char* TextOrEmpty(const char* text) {
    return text == nullptr ? "" : text;
}

}  // namespace

void NumberEntry::Update(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                         const NumberSpec& source, std::int32_t local) {
    if (source.Number == nullptr) return;
    if (!MayOverwrite(IsFilled(), Local, local)) return;
    OfficeName = TextOrEmpty(office.OfficeName);
    OfficeCountry = officeCountry.id;
    OfficeNorthAmerica = IsNorthAmerica(officeCountry);
    Local = local;
    TollFree = source.TollFree;
    Number = source.Number;
    if (local != 0) {
        DialPrefix.clear();
    } else {
        // The requested country's prefix, even when the office is in that country.
        DialPrefix = std::string(requested.accessPrefix) + " " + officeCountry.callingCode + " ";
    }
}

void AddressEntry::Update(const CountryInfo& /*requested*/, const CountryInfo& officeCountry,
                          const OfficeRecord& office, const char* mailAddress, std::int32_t local) {
    if (mailAddress == nullptr) return;
    if (!MayOverwrite(IsFilled(), Local, local)) return;
    OfficeName = TextOrEmpty(office.OfficeName);
    OfficeCountry = officeCountry.id;
    OfficeNorthAmerica = IsNorthAmerica(officeCountry);
    Local = local;
    Address = mailAddress;
}

void ContactSet::MergeService(const CountryInfo& requested, const CountryInfo& officeCountry,
                              const OfficeRecord& office, const ServiceSpec& service) {
    MergeGroup(requested, officeCountry, office, service.LocalGroup, 1);
    MergeGroup(requested, officeCountry, office, service.ForeignGroup, 0);
}

void ContactSet::MergeGroup(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                            const ContactSpec& group, std::int32_t local) {
    const TokenList countries(group.Countries, profile_names::kListSeparator);
    if (countries.ContainsCountry(requested.id) == 0) return;
    Modem.Update(requested, officeCountry, office, group.Modem, local);
    Phone.Update(requested, officeCountry, office, group.Phone, local);
    Fax.Update(requested, officeCountry, office, group.Fax, local);
    Help.Update(requested, officeCountry, office, group.Help, local);
    MailAddress.Update(requested, officeCountry, office, group.MailAddress, local);
}

void ContactSet::Clear() {
    Modem.Clear();
    Phone.Clear();
    Fax.Clear();
    Help.Clear();
    MailAddress.Clear();
}

}  // namespace vexmor
