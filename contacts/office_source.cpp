// Offices through the profile layer's whole-section reads: our own reader
// walks its image of the file, the Windows build makes them of keyed reads.
#include "contacts/office_source.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "base/failure_guard.h"
#include "contacts/office_keys.h"
#include "contacts/profile_names.h"

namespace vexmor {
namespace {

using namespace profile_names;

constexpr std::array<const char*, kOfficeKeyCount> MakeKeyNames() {
    std::array<const char*, kOfficeKeyCount> names{};
    for (std::size_t slot = 0; slot < names.size(); ++slot) names[slot] = kOfficeKeys[slot].name.text;
    return names;
}

constexpr std::array<ProfileValueKind, kOfficeKeyCount> MakeKeyKinds() {
    std::array<ProfileValueKind, kOfficeKeyCount> kinds{};
    for (std::size_t slot = 0; slot < kinds.size(); ++slot) {
        kinds[slot] =
            kOfficeKeys[slot].kind == OfficeKeyKind::Free ? ProfileValueKind::Integer : ProfileValueKind::Text;
    }
    return kinds;
}

constexpr std::array<const char*, kOfficeKeyCount> kKeyNames = MakeKeyNames();
constexpr std::array<ProfileValueKind, kOfficeKeyCount> kKeyKinds = MakeKeyKinds();
static_assert(kOfficeKeyCount <= kProfileKeySetLimit, "one read takes every key of an office");
const ProfileKeySet kOfficeKeySet{kKeyNames, kKeyKinds, OfficeKeySlot};

// Fills the office's fields as the values come. A text that lasts only
// during its hand-over is copied into a place of its slot, so that the
// record's texts stay valid until the next office is read.
class OfficeFiller final : public ProfileKeyValues {
public:
    void Begin(OfficeRecord& office) { office_ = &office; }

    void Text(int slot, std::string_view text, bool lasting) override {
        OfficeText* field = FieldOfKey(*office_, slot).text;
        if (field == nullptr) return;
        if (!lasting) {
            if (!copies_) copies_ = std::make_unique<char[]>(std::size_t{kOfficeKeyCount} * kValueBytes);
            char* place = copies_.get() + static_cast<std::size_t>(slot) * kValueBytes;
            text = text.substr(0, kValueBytes);
            std::memcpy(place, text.data(), text.size());
            text = std::string_view(place, text.size());
        }
        *field = OfficeText::View(text);
    }

    void Integer(int slot, std::int32_t value) override {
        if (std::int32_t* field = FieldOfKey(*office_, slot).integer) *field = value;
    }

private:
    OfficeRecord* office_ = nullptr;
    std::unique_ptr<char[]> copies_;
};

// Reads and hands over each office that [Offices] names.
class OfficeWalk final : public ProfileNameVisitor {
public:
    OfficeWalk(ProfileReader& reader, OfficeVisitor& visitor) : reader_(reader), visitor_(visitor) {}

    void Name(std::string_view name) override {
        OfficeRecord office;
        filler_.Begin(office);
        // A section name that cannot be built, or an office that memory runs
        // out for, leaves the office empty.
        const bool read = AbsorbOutOfMemory([&] {
            section_.assign(kOfficeSectionPrefix).append(name);
            reader_.ReadKeys(section_.c_str(), kOfficeKeySet, filler_);
        });
        if (!read) office = OfficeRecord{};
        visitor_.Visit(office);
    }
    bool WantsMore() const override { return visitor_.WantsMore(); }

private:
    ProfileReader& reader_;
    OfficeVisitor& visitor_;
    OfficeFiller filler_;
    std::string section_;
};

}  // namespace

void VisitProfileOffices(ProfileReader& reader, OfficeVisitor& visitor) {
    OfficeWalk walk(reader, visitor);
    reader.VisitKeyNames(kOfficesSection, walk);
}

}  // namespace vexmor
