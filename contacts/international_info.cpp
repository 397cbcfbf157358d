#include "contacts/international_info.h"

#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

#include "base/failure_guard.h"
#include "contacts/profile_resolution.h"
#include "contacts/record_field.h"
#include "profile/profile_reader.h"
#include "vexmor.h"

namespace vexmor {
namespace {

// The record's integers are little-endian whatever the host; the caller's
// memory need not be aligned.
void StoreU16(unsigned char* at, std::uint16_t value) {
    at[0] = static_cast<unsigned char>(value & 0xFFu);
    at[1] = static_cast<unsigned char>(value >> 8);
}

void StoreI32(unsigned char* at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFFu);
}

void StoreText(unsigned char* at, std::string_view text, std::int32_t size) {
    CopyBounded(reinterpret_cast<char*>(at), text, size);
}

void CopyEntry(unsigned char* at, const NumberEntry& entry, const CountryInfo& requested) {
    StoreText(at + offsetof(NumberInfo, OfficeName), entry.officeName, sizeof(NumberInfo::OfficeName));
    StoreU16(at + offsetof(NumberInfo, OfficeCountry), entry.officeCountry);
    StoreI32(at + offsetof(NumberInfo, OfficeNorthAmerica), entry.officeNorthAmerica);
    StoreI32(at + offsetof(NumberInfo, Local), entry.local);
    StoreI32(at + offsetof(NumberInfo, TollFree), entry.tollFree);
    StoreText(at + offsetof(NumberInfo, Number), entry.number, sizeof(NumberInfo::Number));
    char prefix[sizeof(NumberInfo::DialPrefix)];
    entry.DialPrefix(requested, prefix);
    StoreText(at + offsetof(NumberInfo, DialPrefix), prefix, sizeof(NumberInfo::DialPrefix));
}

void CopyEntry(unsigned char* at, const AddressEntry& entry, const CountryInfo& /*requested*/) {
    StoreText(at + offsetof(AddressInfo, OfficeName), entry.officeName, sizeof(AddressInfo::OfficeName));
    StoreU16(at + offsetof(AddressInfo, OfficeCountry), entry.officeCountry);
    StoreI32(at + offsetof(AddressInfo, OfficeNorthAmerica), entry.officeNorthAmerica);
    StoreI32(at + offsetof(AddressInfo, Local), entry.local);
    StoreText(at + offsetof(AddressInfo, Address), entry.address, sizeof(AddressInfo::Address));
}

// Each contact of the table into the public record's field of its word, which
// must be of its kind: a NumberInfo for a Number, an AddressInfo for an Address.
#define OFFICE_CONTACT(id, text, kind, member, noun)                     \
    static_assert(std::is_same_v<decltype(ContactInfo::id), kind##Info>, \
                  "ContactInfo::" #id " in include/vexmor.h must be a " #kind "Info");
#define OFFICE_SERVICE(id, text, member) static_assert(std::is_same_v<decltype(InternationalData::id), ContactInfo>);
#include "contacts/office_keys.inc"

void CopyContacts(unsigned char* at, const ContactSet& set, const CountryInfo& requested) {
#define OFFICE_CONTACT(id, text, kind, member, noun) CopyEntry(at + offsetof(ContactInfo, id), set.member, requested);
#include "contacts/office_keys.inc"
}

}  // namespace

const CountryInfo* FindOfficeCountry(const OfficeRecord& office) {
    if (!office.countryText.IsPresent()) return nullptr;
    return FindCountryByText(office.countryText.Text());
}

void InternationalInfo::MergeOffice(const CountryInfo& requested, const OfficeRecord& office,
                                    OfficeTextCopies& copies) {
    const CountryInfo* officeCountry = FindOfficeCountry(office);
    if (officeCountry == nullptr) return;
#define OFFICE_SERVICE(id, text, member) member.MergeService(requested, *officeCountry, office, office.member, copies);
#include "contacts/office_keys.inc"
}

void InternationalInfo::CopyToRecord(void* record) const {
    auto* at = static_cast<unsigned char*>(record);
    StoreU16(at + offsetof(InternationalData, Country), country);
    StoreI32(at + offsetof(InternationalData, NorthAmerica), northAmerica);
    // A record is only made for a country of the table; the empty prefix
    // row stands in should that ever not hold.
    static constexpr CountryInfo kNoCountry{0, "", ""};
    const CountryInfo* found = FindCountryById(country);
    const CountryInfo& requested = found != nullptr ? *found : kNoCountry;
#define OFFICE_SERVICE(id, text, member) CopyContacts(at + offsetof(InternationalData, id), member, requested);
#include "contacts/office_keys.inc"
    StoreText(at + offsetof(InternationalData, WebSite), webSite, sizeof(InternationalData::WebSite));
    StoreText(at + offsetof(InternationalData, TaxInformation), taxInformation,
              sizeof(InternationalData::TaxInformation));
}

std::int32_t FillInternationalData(std::uint32_t countryId, const char* profilePath, void* record, CallReason& reason) {
    // The three argument tests come first, before the profile is touched.
    const CountryInfo* country = FindCountryById(countryId);
    reason = CallReason::BadArgument;
    if (country == nullptr || profilePath == nullptr || record == nullptr) return 0;

    std::int32_t result = 0;
    ProfileReader reader;
    reason = RunGuardedForReason([&] {
        reader.SetPath(profilePath);
        const CountryInfo* const countries[] = {country};
        const std::vector<InternationalInfo> infos = ResolveCountries(reader, countries);
        infos.front().CopyToRecord(record);
        result = 1;
    });
    if (reason == CallReason::Answered) reason = reader.FileReason();
    return result;
}

std::int32_t FillInternationalDataList(const char* profilePath, const std::uint32_t* countryIds, std::uint32_t count,
                                       void* records, CallReason& reason) {
    // Nothing asked is answered in full; the profile is not read.
    reason = count == 0 ? CallReason::Answered : CallReason::BadArgument;
    if (count == 0 || profilePath == nullptr || countryIds == nullptr || records == nullptr) return 0;
    // The answer counts the records filled, which an int32_t must hold.
    if (count > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) return 0;
    std::int32_t result = 0;
    ProfileReader reader;
    bool anyCountry = false;
    reason = RunGuardedForReason([&] {
        // The countries of the table, each with the place of its record.
        std::vector<const CountryInfo*> countries;
        std::vector<std::size_t> places;
        for (std::uint32_t i = 0; i < count; ++i) {
            if (const CountryInfo* country = FindCountryById(countryIds[i])) {
                countries.push_back(country);
                places.push_back(i);
            }
        }
        if (countries.empty()) return;
        anyCountry = true;
        reader.SetPath(profilePath);
        const std::vector<InternationalInfo> infos = ResolveCountries(reader, countries);
        // Nothing below can fail: a failure above touched no record.
        auto* at = static_cast<unsigned char*>(records);
        for (std::size_t k = 0; k < infos.size(); ++k)
            infos[k].CopyToRecord(at + places[k] * sizeof(InternationalData));
        result = static_cast<std::int32_t>(infos.size());
    });
    // No country of the table among the identifiers is a bad argument.
    if (reason == CallReason::Answered) reason = anyCountry ? reader.FileReason() : CallReason::BadArgument;
    return result;
}

}  // namespace vexmor
