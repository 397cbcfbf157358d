// The contacts resolved for one service and one requested country, built up
// office by office under a fixed precedence: the first local contact wins, a
// local contact replaces a foreign one, among equals the earlier office wins.
#ifndef VEXMOR_CONTACTS_CONTACT_SET_H
#define VEXMOR_CONTACTS_CONTACT_SET_H

#include <cstdint>
#include <string_view>

#include "contacts/office_record.h"
#include "contacts/text_store.h"
#include "country/country_table.h"
#include "vexmor.h"

namespace vexmor {

// Whether a new contact may overwrite an entry: an unfilled entry always, a
// filled foreign one only for a local contact that has a text, a filled local
// one never. A present but empty text (only the built-in office has them)
// would leave the caller with nothing where the profile gave a number.
inline bool MayOverwrite(bool filled, std::int32_t entryLocal, std::int32_t newLocal, const OfficeText& text) {
    if (!filled) return true;
    return entryLocal == 0 && newLocal != 0 && text.size != 0;
}

// Which office wrote an entry, and whether as a local contact. Entries point
// at texts that outlive them: copies in the resolution's TextStore, or the
// built-in office's constants.
struct EntryOrigin {
    std::string_view officeName;
    CountryId officeCountry = 0;
    std::int32_t officeNorthAmerica = 0;
    std::int32_t local = 0;

    void TakeOrigin(const CountryInfo& officeRow, const OfficeRecord& office, std::int32_t isLocal,
                    OfficeTextCopies& texts);
};

struct NumberEntry : EntryOrigin {
    std::int32_t tollFree = 0;
    std::string_view number;

    // Filled means a non-empty number; nothing else counts.
    bool IsFilled() const { return !number.empty(); }
    // The precedence rule; most contacts change nothing, and are told so here
    // without a call.
    void Update(const CountryInfo& officeRow, const OfficeRecord& office, const NumberRecord& source,
                std::int32_t isLocal, OfficeTextCopies& texts) {
        if (source.number.IsPresent() && MayOverwrite(IsFilled(), local, isLocal, source.number))
            Write(officeRow, office, source, isLocal, texts);
    }
    void Write(const CountryInfo& officeRow, const OfficeRecord& office, const NumberRecord& source,
               std::int32_t isLocal, OfficeTextCopies& texts);
    void Clear() { *this = NumberEntry{}; }

    // What to dial ahead of the number from `requested`: nothing for a local
    // entry or one no office wrote; else the requested country's access
    // prefix, a blank, the office country's calling code and a blank, also
    // when the office is in the requested country. As much as the record's
    // field holds is kept, and `prefix` holds it NUL-terminated.
    void DialPrefix(const CountryInfo& requested, char (&prefix)[sizeof(NumberInfo::DialPrefix)]) const;
};

struct AddressEntry : EntryOrigin {
    std::string_view address;

    bool IsFilled() const { return !address.empty(); }
    void Update(const CountryInfo& officeRow, const OfficeRecord& office, const OfficeText& source,
                std::int32_t isLocal, OfficeTextCopies& texts) {
        if (source.IsPresent() && MayOverwrite(IsFilled(), local, isLocal, source))
            Write(officeRow, office, source, isLocal, texts);
    }
    void Write(const CountryInfo& officeRow, const OfficeRecord& office, const OfficeText& source, std::int32_t isLocal,
               OfficeTextCopies& texts);
    void Clear() { *this = AddressEntry{}; }
};

// One entry per contact of contacts/office_keys.inc, named as ContactRecord names it.
struct ContactSet {
#define OFFICE_CONTACT(id, text, kind, member, noun) kind##Entry member;
#include "contacts/office_keys.inc"

    // The service's groups in the table's order, each with its Local flag.
    void MergeService(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                      const ServiceRecord& service, OfficeTextCopies& texts);
    // The group's contacts, when its country list covers the requested country.
    void MergeGroup(const CountryInfo& requested, const CountryInfo& officeCountry, const OfficeRecord& office,
                    const ContactRecord& group, std::int32_t local, OfficeTextCopies& texts);
    // The group's contacts for a requested country that the group's list is
    // known to cover.
    void TakeGroup(const CountryInfo& officeCountry, const OfficeRecord& office, const ContactRecord& group,
                   std::int32_t local, OfficeTextCopies& texts);
    void Clear();
    // Whether every entry holds a local contact, which no later office of the
    // profile can replace.
    bool IsSettled() const {
        return true
#define OFFICE_CONTACT(id, text, kind, member, noun) &&HoldsLocal(member)
#include "contacts/office_keys.inc"
            ;
    }
    // Whether every entry is filled, so that no foreign contact can change it.
    bool IsFilled() const {
        return true
#define OFFICE_CONTACT(id, text, kind, member, noun) &&IsEntryFilled(member)
#include "contacts/office_keys.inc"
            ;
    }

private:
    template <typename Entry>
    static bool HoldsLocal(const Entry& entry) {
        return entry.IsFilled() && entry.local != 0;
    }
    template <typename Entry>
    static bool IsEntryFilled(const Entry& entry) {
        return entry.IsFilled();
    }
};

}  // namespace vexmor

#endif
