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
            const char* key = kOfficeKeyNames[static_cast<std::size_t>(slot)].text;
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
    using Access = OfficeKeyField (*)(OfficeRecord&);
    static constexpr Access kFields[] = {
#define OFFICE_KEY(kind, field, ...) [](OfficeRecord& office) { return FieldOf(office.field); },
#include "contacts/office_keys.inc"
    };
    static_assert(std::size(kFields) == kOfficeKeyCount);
    return kFields[slot](record);
}

}  // namespace vexmor
