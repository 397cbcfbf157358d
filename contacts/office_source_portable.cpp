// Offices from our own reader's parse of the file: the same answers as 43
// keyed reads per office, from one walk over each office's section, with the
// record's texts pointing into the parsed file instead of copied.
#include <array>
#include <string>
#include <string_view>

#include "api/failure_guard.h"
#include "contacts/office_source.h"
#include "contacts/profile_names.h"
#include "profile/profile_image.h"
#include "profile/profile_rules.h"
#include "profile/profile_service_portable.h"

namespace vexmor {
namespace {

using namespace profile_names;

// A keyed read hands out at most this many bytes of a value.
constexpr std::size_t kValueBytes = VALUE_BUFFER_SIZE - 1;

// Takes `word` off the front of `rest` when it stands there in any letter case.
bool TakeWord(std::string_view& rest, std::string_view word) {
    if (rest.size() < word.size() || !ProfileNamesEqual(rest.substr(0, word.size()), word)) return false;
    rest.remove_prefix(word.size());
    return true;
}

// The place of an office key among the 43 in their reading order ("Office",
// "Country", "Tax", then ten per group: Countries, the four numbers each
// with its Free key, MailAddress), or -1 for a name that is no office key.
int OfficeKeySlot(std::string_view name) {
    if (ProfileNamesEqual(name, kOfficeNameKey)) return 0;
    if (ProfileNamesEqual(name, kCountryKey)) return 1;
    if (ProfileNamesEqual(name, kTaxKey)) return 2;
    int service = 0;
    if (!TakeWord(name, kRegistration)) {
        if (!TakeWord(name, kInstantSales)) return -1;
        service = 1;
    }
    int group = 0;
    if (!TakeWord(name, kLocal)) {
        if (!TakeWord(name, kForeign)) return -1;
        group = 1;
    }
    int item = 0;
    if (ProfileNamesEqual(name, kCountries)) {
        item = 0;
    } else if (ProfileNamesEqual(name, kMailAddress)) {
        item = 9;
    } else {
        int number = 0;
        for (const char* word : {kModem, kPhone, kFax, kHelp}) {
            if (TakeWord(name, word)) break;
            ++number;
        }
        if (number == 4) return -1;
        if (ProfileNamesEqual(name, kNumber)) {
            item = 1 + 2 * number;
        } else if (ProfileNamesEqual(name, kFree)) {
            item = 2 + 2 * number;
        } else {
            return -1;
        }
    }
    return 3 + service * 20 + group * 10 + item;
}

constexpr int kOfficeKeys = 43;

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
    if (slot < 3) {
        OfficeText* const top[] = {&office.OfficeName, &office.CountryText, &office.TaxText};
        *top[slot] = TextOf(image, entry);
        return;
    }
    const int key = slot - 3;
    ServiceSpec& service = key / 20 == 0 ? office.Registration : office.InstantSales;
    ContactSpec& group = (key / 10) % 2 == 0 ? service.LocalGroup : service.ForeignGroup;
    const int item = key % 10;
    if (item == 0) {
        group.Countries = TextOf(image, entry);
    } else if (item == 9) {
        group.MailAddress = TextOf(image, entry);
    } else {
        NumberSpec* const numbers[] = {&group.Modem, &group.Phone, &group.Fax, &group.Help};
        NumberSpec& number = *numbers[(item - 1) / 2];
        if (item % 2 == 1) {
            number.Number = TextOf(image, entry);
        } else {
            number.TollFree = IntegerOf(image, entry);
        }
    }
}

// The office in `section`: for each key, the first entry of its name counts,
// also when that entry has no '=' and so gives nothing.
void ReadOfficeSection(const ProfileImage& image, const ProfileSection& section, OfficeRecord& office) {
    std::array<bool, kOfficeKeys> seen{};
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
    if (!RunGuarded([&] { image = ImageOf(reader.Service()); }) || image == nullptr) return;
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
        const bool named = RunGuarded([&] { sectionName.assign(kOfficeSectionPrefix).append(name); });
        if (named) {
            if (const ProfileSection* section = image->FindSection(sectionName)) {
                ReadOfficeSection(*image, *section, office);
            }
        }
        visitor.Visit(office);
    }
}

}  // namespace vexmor
