// One answer of GetInternationalData, assembled before it is copied into the
// caller's record.
#ifndef VEXMOR_CONTACTS_INTERNATIONAL_INFO_H
#define VEXMOR_CONTACTS_INTERNATIONAL_INFO_H

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/call_reason.h"
#include "contacts/contact_set.h"

namespace vexmor {

// Plain values, moved as a whole when a resolution hands its answers over.
class InternationalInfo {
public:
    // Merges an office into both contact sets for the requested country; an
    // office whose country text names no country of the table changes nothing.
    void MergeOffice(const CountryInfo& requested, const OfficeRecord& office, OfficeTextCopies& copies);

    // Writes the whole 2848-byte record but its 22 padding bytes. Cannot fail.
    void CopyToRecord(void* record) const;

    CountryId country = 0;
    std::int32_t northAmerica = 0;
    // One set per service of contacts/office_keys.inc, named as OfficeRecord names it.
#define OFFICE_SERVICE(id, text, member) ContactSet member;
#include "contacts/office_keys.inc"
    std::string_view webSite;
    std::string_view taxInformation;
    // Where the texts above point, shared by every answer of one resolution.
    std::shared_ptr<const TextStore> texts;
};

// The office's country, or null when its country text is absent or names no
// country of the table: such an office contributes nothing.
const CountryInfo* FindOfficeCountry(const OfficeRecord& office);

// The work of GetInternationalData: 1 when the record was filled, else 0 with
// the record untouched; `reason` says why (BadArgument before any read).
std::int32_t FillInternationalData(std::uint32_t countryId, const char* profilePath, void* record, CallReason& reason);

// The work of GetInternationalDataList: every record of a country of the
// table filled from one resolution of the profile, the others untouched; the
// number filled, or 0 with no record touched. `reason` says why; no country
// of the table among the identifiers is a BadArgument.
std::int32_t FillInternationalDataList(const char* profilePath, const std::uint32_t* countryIds, std::uint32_t count,
                                       void* records, CallReason& reason);

}  // namespace vexmor

#endif
