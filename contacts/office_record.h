// One office as read from the profile, or the compiled-in fallback office.
#ifndef VEXMOR_CONTACTS_OFFICE_RECORD_H
#define VEXMOR_CONTACTS_OFFICE_RECORD_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "contacts/office_keys.h"
#include "profile/profile_reader.h"

namespace vexmor {

// A text of an office: absent, or `size` bytes at `data` (not necessarily
// followed by a NUL). A record filled by OfficeRecord::Read owns heap copies
// (never empty) and Clear releases them; one that VisitProfileOffices hands
// over points into the parsed profile or into the walk's own copies, valid
// while it is visited; the built-in office points at constants and is the one
// place where a present text can be empty. The types have no destructors on
// purpose, so that kBuiltinOffice can be a constant: the owner of a record
// read by Read must Clear it (see OfficeScope).
struct OfficeText {
    const char* data = nullptr;  // null: absent
    std::uint32_t size = 0;
    bool owned = false;  // a heap copy that Clear releases

    static constexpr OfficeText Constant(const char* text) {
        return OfficeText{text, static_cast<std::uint32_t>(std::char_traits<char>::length(text)), false};
    }
    static constexpr OfficeText View(std::string_view text) {
        return OfficeText{text.data(), static_cast<std::uint32_t>(text.size()), false};
    }
    // Takes a heap copy from CopyToHeap; null stays absent.
    static OfficeText Owned(char* copy);

    bool IsPresent() const { return data != nullptr; }
    std::string_view Text() const { return data != nullptr ? std::string_view(data, size) : std::string_view(); }
    void Release();
};

// The fields that the keys of contacts/office_keys.inc fill, each named by
// its row; the checks below office_keys.inc's table keep the two in step.
struct NumberRecord {
    OfficeText number;
    std::int32_t tollFree = 0;  // as read: any non-zero value is kept as it is
};

using AddressRecord = OfficeText;  // lines separated by "|"

struct ContactRecord {
    OfficeText countries;  // "1222|1038"; "0" stands for every country
    NumberRecord modem;
    NumberRecord phone;
    NumberRecord fax;
    NumberRecord help;
    AddressRecord mailAddress;
};

struct ServiceRecord {
    ContactRecord localGroup;
    ContactRecord foreignGroup;
};

struct OfficeRecord {
    OfficeText officeName;
    OfficeText countryText;  // a decimal country identifier
    OfficeText taxText;      // read and released; nothing consults it
    ServiceRecord registration;
    ServiceRecord instantSales;

    // Fills the record from section "Office" + name: one keyed read per key
    // of contacts/office_keys.inc, in its order, into copies of its own. What
    // VisitProfileOffices's read of a whole section must equal. True when all
    // reads completed; false after a failure, with the record empty again.
    bool Read(const char* name, ProfileReader& reader);
    // Releases every text and leaves it absent.
    void Clear();
};

// Each row of the table names a field of the type its kind asks for, and no
// field is without a row: a field added alone changes a size below.
#define OFFICE_LIST(id, text, member) static_assert(std::is_same_v<decltype(ContactRecord::member), OfficeText>);
#define OFFICE_CONTACT(id, text, kind, member, noun)                                                         \
    static_assert(std::is_same_v<decltype(ContactRecord::member), kind##Record>, #member " must be a " #kind \
                                                                                         "Recor"             \
                                                                                         "d");
#define OFFICE_GROUP(id, text, member, local) \
    static_assert(std::is_same_v<decltype(ServiceRecord::member), ContactRecord>);
#define OFFICE_SERVICE(id, text, member) static_assert(std::is_same_v<decltype(OfficeRecord::member), ServiceRecord>);
#define OFFICE_TOP_KEY(id, text, kind, member) \
    static_assert(std::is_same_v<decltype(OfficeRecord::member), OfficeText>);
#include "contacts/office_keys.inc"

namespace office_record_detail {
inline constexpr std::size_t kGroupFieldBytes[] = {
#define OFFICE_LIST(id, text, member) sizeof(OfficeText),
#define OFFICE_CONTACT(id, text, kind, member, noun) sizeof(kind##Record),
#include "contacts/office_keys.inc"
};
constexpr std::size_t Sum(std::span<const std::size_t> sizes) {
    std::size_t sum = 0;
    for (std::size_t size : sizes) sum += size;
    return sum;
}
inline constexpr std::size_t kContactRecordBytes = Sum(kGroupFieldBytes);
}  // namespace office_record_detail
static_assert(sizeof(ContactRecord) == office_record_detail::kContactRecordBytes,
              "ContactRecord has a field that no OFFICE_LIST or OFFICE_CONTACT row of office_keys.inc names");
static_assert(sizeof(ServiceRecord) == kGroupsPerService * sizeof(ContactRecord),
              "ServiceRecord has a field that no OFFICE_GROUP row of office_keys.inc names");
static_assert(sizeof(OfficeRecord) ==
                  kOfficeTopKeyCount * sizeof(OfficeText) + kOfficeServiceCount * sizeof(ServiceRecord),
              "OfficeRecord has a field that no OFFICE_TOP_KEY or OFFICE_SERVICE row of office_keys.inc names");

// The field that the key in `slot` (see contacts/office_keys.h) fills: a text,
// or for the Free keys an integer; the other pointer is null.
struct OfficeKeyField {
    OfficeText* text = nullptr;
    std::int32_t* integer = nullptr;
};
OfficeKeyField FieldOfKey(OfficeRecord& record, int slot);

// Clears a read record however the scope is left.
class OfficeScope {
public:
    OfficeScope() = default;
    ~OfficeScope() { record_.Clear(); }
    OfficeScope(const OfficeScope&) = delete;
    OfficeScope& operator=(const OfficeScope&) = delete;
    OfficeRecord& Record() { return record_; }

private:
    OfficeRecord record_;
};

// The fallback office, merged after every profile office.
extern const OfficeRecord kBuiltinOffice;

}  // namespace vexmor

#endif
