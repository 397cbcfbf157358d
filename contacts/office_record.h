// One office as read from the profile, or the compiled-in fallback office.
#ifndef VEXMOR_CONTACTS_OFFICE_RECORD_H
#define VEXMOR_CONTACTS_OFFICE_RECORD_H

#include <cstdint>
#include <string>
#include <string_view>

#include "profile/profile_reader.h"

namespace vexmor {

// A text of an office: absent, or `size` bytes at `data` (not necessarily
// followed by a NUL). A record read through ProfileReader's copying reads owns
// heap copies (never empty) and Clear releases them; one read from a parsed
// profile points into it, which outlives the record; the built-in office
// points at constants and is the one place where a present text can be empty.
// The types have no destructors on purpose, so that kBuiltinOffice can be a
// constant: the owner of a read record must Clear it (see OfficeScope).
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

struct NumberSpec {
    OfficeText number;
    std::int32_t tollFree = 0;  // as read: any non-zero value is kept as it is
};

struct ContactSpec {
    OfficeText countries;  // "1222|1038"; "0" stands for every country
    NumberSpec modem;
    NumberSpec phone;
    NumberSpec fax;
    NumberSpec help;
    OfficeText mailAddress;  // lines separated by "|"
};

struct ServiceSpec {
    ContactSpec localGroup;
    ContactSpec foreignGroup;
};

struct OfficeRecord {
    OfficeText officeName;
    OfficeText countryText;  // a decimal country identifier
    OfficeText taxText;      // read and released; nothing consults it
    ServiceSpec registration;
    ServiceSpec instantSales;

    // Fills the record from section "Office" + name: one read per key
    // of contacts/office_keys.inc, in its order. True when all reads
    // completed; false after a failure, with the record empty again.
    bool Read(const char* name, ProfileReader& reader);
    // Releases every text and leaves it absent.
    void Clear();
};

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
