#include "contacts/office_record.h"

#include "base/failure_guard.h"
#include "contacts/office_keys.h"
#include "contacts/profile_names.h"
#include "profile/heap_text.h"

#include <cstring>
#include <iterator>

namespace vexmor {
namespace {

using namespace profile_names;

// A missing or empty value is stored as absent; so is a copy that could not be
// allocated.
void ReadText(const std::string& section, ProfileReader& reader, const char* key, OfficeText& field) {
    field = OfficeText::Owned(reader.ReadHeapText(section.c_str(), key).release());
}

OfficeKeyField FieldOf(OfficeText& text) {
    return {&text, nullptr};
}

OfficeKeyField FieldOf(std::int32_t& integer) {
    return {nullptr, &integer};
}

// A contact's field for the key of `kind`: an address is its one text, a
// number has a field per suffix.
OfficeKeyField FieldOf(AddressRecord& address, OfficeKeyKind /*kind*/) {
    return FieldOf(address);
}

OfficeKeyField FieldOf(NumberRecord& number, OfficeKeyKind kind) {
#define OFFICE_SUFFIX(id, text, member) \
    if (kind == OfficeKeyKind::id) return FieldOf(number.member);
#include "contacts/office_keys.inc"
    return {};
}

using TopField = OfficeText OfficeRecord::*;
constexpr TopField kTopFields[] = {
#define OFFICE_TOP_KEY(id, text, kind, member) &OfficeRecord::member,
#include "contacts/office_keys.inc"
};

constexpr ServiceRecord OfficeRecord::*kServiceFields[] = {
#define OFFICE_SERVICE(id, text, member) &OfficeRecord::member,
#include "contacts/office_keys.inc"
};

constexpr ContactRecord ServiceRecord::*kGroupFields[] = {
#define OFFICE_GROUP(id, text, member, local) &ServiceRecord::member,
#include "contacts/office_keys.inc"
};

constexpr OfficeText ContactRecord::*kListFields[] = {
#define OFFICE_LIST(id, text, member) &ContactRecord::member,
#include "contacts/office_keys.inc"
};

using ContactField = OfficeKeyField (*)(ContactRecord&, OfficeKeyKind);
constexpr ContactField kContactFields[] = {
#define OFFICE_CONTACT(id, text, kind, member, noun) \
    [](ContactRecord& group, OfficeKeyKind key) { return FieldOf(group.member, key); },
#include "contacts/office_keys.inc"
};

}  // namespace

OfficeText OfficeText::Owned(char* copy) {
    if (copy == nullptr) return OfficeText{};
    return OfficeText{copy, static_cast<std::uint32_t>(std::strlen(copy)), true};
}

void OfficeText::Release() {
    // Views and constants belong to someone else.
    if (owned) FreeHeapText(const_cast<char*>(data));
    *this = OfficeText{};
}

bool OfficeRecord::Read(const char* name, ProfileReader& reader) {
    *this = OfficeRecord{};
    const bool completed = AbsorbOutOfMemory([&] {
        const std::string section = std::string(kOfficeSectionPrefix) + name;
        for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
            const char* key = kOfficeKeys[static_cast<std::size_t>(slot)].name.text;
            const OfficeKeyField field = FieldOfKey(*this, slot);
            if (field.text != nullptr) {
                ReadText(section, reader, key, *field.text);
            } else {
                *field.integer = reader.ReadInt(section.c_str(), key, 0);
            }
        }
    });
    if (completed) return true;
    Clear();
    return false;
}

void OfficeRecord::Clear() {
    for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
        if (OfficeText* text = FieldOfKey(*this, slot).text) text->Release();
    }
}

OfficeKeyField FieldOfKey(OfficeRecord& record, int slot) {
    const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(slot)];
    if (key.group < 0) return FieldOf(record.*kTopFields[key.item]);
    ServiceRecord& service = record.*kServiceFields[key.group / kGroupsPerService];
    ContactRecord& group = service.*kGroupFields[key.group % kGroupsPerService];
    if (key.item < 0) return FieldOf(group.*kListFields[0]);
    return kContactFields[key.item](group, key.kind);
}

}  // namespace vexmor
