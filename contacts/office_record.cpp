#include "contacts/office_record.h"

#include "base/failure_guard.h"
#include "contacts/profile_names.h"
#include "profile/heap_text.h"

#include <cstring>

namespace vexmor {
namespace {

using namespace profile_names;

// A missing or empty value is stored as absent; so is a copy that could not be
// allocated.
void ReadText(const std::string& section, ProfileReader& reader, const char* key, OfficeText& field) {
    field = OfficeText::Owned(reader.ReadHeapText(section.c_str(), key).release());
}

void Release(OfficeText& field) {
    field.Release();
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

void KeyName::Append(std::string_view word) {
    // Only the library's own words are appended; they always fit.
    const std::size_t room = sizeof text_ - 1 - length_;
    const std::size_t count = word.size() < room ? word.size() : room;
    word.copy(text_ + length_, count);
    length_ += count;
    text_[length_] = '\0';
}

void NumberSpec::Read(const std::string& section, ProfileReader& reader, const KeyName& prefix) {
    ReadText(section, reader, KeyName(prefix, kNumber).c_str(), Number);
    TollFree = reader.ReadInt(section.c_str(), KeyName(prefix, kFree).c_str(), 0);
}

void NumberSpec::Clear() {
    Release(Number);
}

void ContactSpec::Read(const std::string& section, ProfileReader& reader, const KeyName& prefix) {
    ReadText(section, reader, KeyName(prefix, kCountries).c_str(), Countries);
    Modem.Read(section, reader, KeyName(prefix, kModem));
    Phone.Read(section, reader, KeyName(prefix, kPhone));
    Fax.Read(section, reader, KeyName(prefix, kFax));
    Help.Read(section, reader, KeyName(prefix, kHelp));
    ReadText(section, reader, KeyName(prefix, kMailAddress).c_str(), MailAddress);
}

void ContactSpec::Clear() {
    Release(Countries);
    Modem.Clear();
    Phone.Clear();
    Fax.Clear();
    Help.Clear();
    Release(MailAddress);
}

void ServiceSpec::Read(const std::string& section, ProfileReader& reader, const char* serviceWord) {
    LocalGroup.Read(section, reader, KeyName(KeyName(serviceWord), kLocal));
    ForeignGroup.Read(section, reader, KeyName(KeyName(serviceWord), kForeign));
}

void ServiceSpec::Clear() {
    LocalGroup.Clear();
    ForeignGroup.Clear();
}

std::int32_t OfficeRecord::Read(const char* officeName, ProfileReader& reader) {
    *this = OfficeRecord{};
    const bool completed = RunGuarded([&] {
        const std::string section = std::string(kOfficeSectionPrefix) + officeName;
        ReadText(section, reader, kOfficeNameKey, OfficeName);
        ReadText(section, reader, kCountryKey, CountryText);
        ReadText(section, reader, kTaxKey, TaxText);
        Registration.Read(section, reader, kRegistration);
        InstantSales.Read(section, reader, kInstantSales);
    });
    if (completed) return 1;
    Clear();
    return 0;
}

void OfficeRecord::Clear() {
    Release(OfficeName);
    Release(CountryText);
    Release(TaxText);
    Registration.Clear();
    InstantSales.Clear();
}

}  // namespace vexmor
