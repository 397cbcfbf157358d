#include "contacts/contact_set.h"

#include "contacts/profile_names.h"
#include "profile/token_list.h"

#include <string_view>

namespace vexmor {
namespace {

// Whether a new contact may overwrite an entry: an unfilled entry always, a
// filled foreign one only for a local contact that has a text, a filled local
// one never. A present but empty text (only the built-in office has them)
// would leave the caller with nothing where the profile gave a number.
bool MayOverwrite(bool filled, std::int32_t entryLocal, std::int32_t newLocal, const OfficeText& text) {
    if (!filled) return true;
    return entryLocal == 0 && newLocal != 0 && text.size != 0;
}

}  // namespace

void NumberEntry::Update(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                         const NumberSpec& source, std::int32_t local) {
    if (!source.Number.IsPresent()) return;
    if (!MayOverwrite(IsFilled(), Local, local, source.Number)) return;
    OfficeName = office.OfficeName.Text();
    OfficeCountry = officeCountry.id;
    OfficeNorthAmerica = IsNorthAmerica(officeCountry);
    Local = local;
    TollFree = source.TollFree;
    Number = source.Number.Text();
    if (local != 0) {
        DialPrefix.clear();
    } else {
        // The requested country's prefix, even when the office is in that country.
        DialPrefix.assign(requested.accessPrefix);
        DialPrefix += ' ';
        DialPrefix += officeCountry.callingCode;
        DialPrefix += ' ';
    }
}

void AddressEntry::Update(const CountryInfo& /*requested*/, const CountryInfo& officeCountry,
                          const OfficeRecord& office, const OfficeText& mailAddress, std::int32_t local) {
    if (!mailAddress.IsPresent()) return;
    if (!MayOverwrite(IsFilled(), Local, local, mailAddress)) return;
    OfficeName = office.OfficeName.Text();
    OfficeCountry = officeCountry.id;
    OfficeNorthAmerica = IsNorthAmerica(officeCountry);
    Local = local;
    Address = mailAddress.Text();
}

void ContactSet::MergeService(const CountryInfo& requested, const CountryInfo& officeCountry,
                              const OfficeRecord& office, const ServiceSpec& service) {
    MergeGroup(requested, officeCountry, office, service.LocalGroup, 1);
    MergeGroup(requested, officeCountry, office, service.ForeignGroup, 0);
}

void ContactSet::MergeGroup(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                            const ContactSpec& group, std::int32_t local) {
    if (!ListHoldsCountry(group.Countries.Text(), profile_names::kListSeparator, requested.id)) return;
    TakeGroup(requested, officeCountry, office, group, local);
}

void ContactSet::TakeGroup(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                           const ContactSpec& group, std::int32_t local) {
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
