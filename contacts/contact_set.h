// The contacts resolved for one service and one requested country, built up
// office by office under a fixed precedence: the first local contact wins, a
// local contact replaces a foreign one, among equals the earlier office wins.
#ifndef VEXMOR_CONTACTS_CONTACT_SET_H
#define VEXMOR_CONTACTS_CONTACT_SET_H

#include <cstdint>
#include <string>

#include "contacts/office_record.h"
#include "country/country_table.h"

namespace vexmor {

struct NumberEntry {
    std::string OfficeName;
    CountryId OfficeCountry = 0;
    std::int32_t OfficeNorthAmerica = 0;
    std::int32_t Local = 0;
    std::int32_t TollFree = 0;
    std::string Number;
    std::string DialPrefix;  // access prefix + " " + calling code + " " for a foreign entry

    // Filled means a non-empty number; nothing else counts.
    bool IsFilled() const { return !Number.empty(); }
    void Update(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                const NumberSpec& source, std::int32_t local);
    void Clear() { *this = NumberEntry{}; }
};

struct AddressEntry {
    std::string OfficeName;
    CountryId OfficeCountry = 0;
    std::int32_t OfficeNorthAmerica = 0;
    std::int32_t Local = 0;
    std::string Address;

    bool IsFilled() const { return !Address.empty(); }
    void Update(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                const OfficeText& mailAddress, std::int32_t local);
    void Clear() { *this = AddressEntry{}; }
};

struct ContactSet {
    NumberEntry Modem;
    NumberEntry Phone;
    NumberEntry Fax;
    NumberEntry Help;
    AddressEntry MailAddress;

    // The service's Local group (flag 1), then its Foreign group (flag 0).
    void MergeService(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                      const ServiceSpec& service);
    // The group's five contacts, when its country list covers the requested country.
    void MergeGroup(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                    const ContactSpec& group, std::int32_t local);
    // The group's five contacts for a requested country that the group's list
    // is known to cover.
    void TakeGroup(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                   const ContactSpec& group, std::int32_t local);
    void Clear();
};

}  // namespace vexmor

#endif
