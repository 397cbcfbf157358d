// Offices from our own reader's parse of the file: the same answers as 43
// keyed reads per office, from one walk over each office's section, with the
// record's texts pointing into the parsed file instead of copied.
#include <array>
#include <string>
#include <string_view>

#include "base/failure_guard.h"
#include "contacts/office_keys.h"
#include "contacts/office_source.h"
#include "contacts/profile_names.h"
#include "profile/profile_image_portable.h"
#include "profile/profile_rules_portable.h"
#include "profile/profile_service_portable.h"

namespace vexmor {
namespace {

using namespace profile_names;

// What a keyed read gives for the entry: its value cut as ReadString cuts it,
// absent when empty.
OfficeText TextOf(const ProfileImage& image, const ProfileEntry& entry) {
    const std::string_view value = image.Value(entry).substr(0, kValueBytes);
    return value.empty() ? OfficeText{} : OfficeText::View(value);
}

// What GetInt gives: the value's text as read into its small buffer, 0 when empty.
std::int32_t IntegerOf(const ProfileImage& image, const ProfileEntry& entry) {
    const std::string_view value = image.Value(entry).substr(0, kProfileIntTextSize - 1);
    return value.empty() ? 0 : ParseProfileInt(value);
}

void Store(OfficeRecord& office, int slot, const ProfileImage& image, const ProfileEntry& entry) {
    const OfficeKeyField field = FieldOfKey(office, slot);
    if (field.text != nullptr) {
        *field.text = TextOf(image, entry);
    } else {
        *field.integer = IntegerOf(image, entry);
    }
}

// The office in `section`: for each key, the first entry of its name counts,
// also when that entry has no '=' and so gives nothing.
void ReadOfficeSection(const ProfileImage& image, const ProfileSection& section, OfficeRecord& office) {
    std::array<bool, kOfficeKeyCount> seen{};
    for (const ProfileEntry& entry : image.Entries(section)) {
        const int slot = OfficeKeySlot(image.Text(entry.name));
        if (slot < 0 || seen[static_cast<std::size_t>(slot)]) continue;
        seen[static_cast<std::size_t>(slot)] = true;
        Store(office, slot, image, entry);
    }
}

}  // namespace

void VisitProfileOffices(ProfileReader& reader, OfficeVisitor& visitor) {
    // A file that cannot be loaded lists no office, as its key list answers.
    const ProfileImage* image = nullptr;
    if (!AbsorbOutOfMemory([&] { image = ImageOf(reader.Service()); }) || image == nullptr) return;
    const ProfileSection* offices = image->FindSection(kOfficesSection);
    if (offices == nullptr) return;
    std::string sectionName;
    for (const ProfileEntry& entry : image->Entries(*offices)) {
        if (!IsListedKey(*image, entry)) continue;
        const std::string_view name = image->Text(entry.name);
        // The key list that a reader walks ends at an empty name.
        if (name.empty()) break;
        OfficeRecord office;
        // A section name that cannot be built leaves the office empty.
        const bool named = AbsorbOutOfMemory([&] { sectionName.assign(kOfficeSectionPrefix).append(name); });
        if (named) {
            // Trimmed as a keyed read trims it: a name cut at a NUL byte may
            // end in blanks.
            if (const ProfileSection* section = image->FindSection(TrimProfileBlanks(sectionName))) {
                ReadOfficeSection(*image, *section, office);
            }
        }
        visitor.Visit(office);
    }
}

}  // namespace vexmor
