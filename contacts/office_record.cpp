#include "contacts/office_record.h"

#include "api/failure_guard.h"
#include "contacts/profile_names.h"
#include "profile/heap_text.h"

namespace vexmor {
namespace {

using namespace profile_names;

// A missing or empty value is stored as absent; so is a copy that could not be
// allocated.
void ReadText(const std::string& section, ProfileReader& reader, const std::string& key, const char*& field) {
    field = CopyToHeap(reader.ReadString(section.c_str(), key.c_str(), ""));
}

void Release(const char*& field) {
    // Only records read from the profile are cleared, and they own their texts.
    FreeHeapText(const_cast<char*>(field));
    field = nullptr;
}

}  // namespace

void NumberSpec::Read(const std::string& section, ProfileReader& reader, const std::string& prefix) {
    ReadText(section, reader, prefix + kNumber, Number);
    TollFree = reader.ReadInt(section.c_str(), (prefix + kFree).c_str(), 0);
}

void NumberSpec::Clear() { Release(Number); }

void ContactSpec::Read(const std::string& section, ProfileReader& reader, const std::string& prefix) {
    ReadText(section, reader, prefix + kCountries, Countries);
    Modem.Read(section, reader, prefix + kModem);
    Phone.Read(section, reader, prefix + kPhone);
    Fax.Read(section, reader, prefix + kFax);
    Help.Read(section, reader, prefix + kHelp);
    ReadText(section, reader, prefix + kMailAddress, MailAddress);
}

void ContactSpec::Clear() {
    Release(Countries);
    Modem.Clear();
    Phone.Clear();
    Fax.Clear();
    Help.Clear();
    Release(MailAddress);
}

void ServiceSpec::Read(const std::string& section, ProfileReader& reader, const std::string& serviceWord) {
    LocalGroup.Read(section, reader, serviceWord + kLocal);
    ForeignGroup.Read(section, reader, serviceWord + kForeign);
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
