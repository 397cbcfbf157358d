#include "contacts/office_keys.h"

#include <cstring>

#include "base/ascii.h"
#include "contacts/profile_names.h"

namespace vexmor {
namespace {

using namespace profile_names;

constexpr std::size_t Length(const char* word) {
    return std::char_traits<char>::length(word);
}

// The candidate slot by the letters that tell the keys apart, or -1.
constexpr int CandidateSlot(std::string_view name) {
    constexpr std::size_t kServiceLength = Length(kRegistration);
    static_assert(Length(kInstantSales) == kServiceLength, "one length for both service words");
    if (name.size() <= kServiceLength + Length(kLocal)) {
        for (int slot = 0; slot < kOfficeTopKeys; ++slot) {
            if (kOfficeKeyNames[static_cast<std::size_t>(slot)].size == name.size()) return slot;
        }
        return -1;
    }
    const int service = FoldAsciiCase(name[0]) == FoldAsciiCase(kInstantSales[0]) ? 1 : 0;
    const int group = FoldAsciiCase(name[kServiceLength]) == FoldAsciiCase(kForeign[0]) ? 1 : 0;
    const std::size_t itemAt = kServiceLength + (group == 1 ? Length(kForeign) : Length(kLocal));
    if (name.size() <= itemAt) return -1;
    const std::string_view item = name.substr(itemAt);
    const int first = kOfficeTopKeys + (service * 2 + group) * kOfficeKeysPerGroup;
    // Within a group: the item word's first letter (and a second for "Mail"
    // beside "Modem"), then Number or Free by what is left.
    const char letter = FoldAsciiCase(item[0]);
    int number = -1;
    if (letter == FoldAsciiCase(kCountries[0])) return first;
    if (letter == FoldAsciiCase(kMailAddress[0]) && item.size() > 1 &&
        FoldAsciiCase(item[1]) == FoldAsciiCase(kMailAddress[1])) {
        return first + kOfficeKeysPerGroup - 1;
    }
    constexpr std::string_view kNumbers[] = {kModem, kPhone, kFax, kHelp};
    for (int i = 0; i < 4; ++i) {
        if (letter == FoldAsciiCase(kNumbers[i][0])) number = i;
    }
    if (number < 0) return -1;
    const bool isNumber = item.size() == kNumbers[number].size() + Length(kNumber);
    return first + 1 + 2 * number + (isNumber ? 0 : 1);
}

constexpr bool EachKeyIsItsOwnCandidate() {
    for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
        if (CandidateSlot(kOfficeKeyNames[static_cast<std::size_t>(slot)].View()) != slot) return false;
    }
    return true;
}
static_assert(EachKeyIsItsOwnCandidate(), "the letters looked at must tell the keys of office_keys.inc apart");

}  // namespace

int OfficeKeySlot(std::string_view name) {
    const int slot = CandidateSlot(name);
    if (slot < 0) return -1;
    const std::string_view wanted = kOfficeKeyNames[static_cast<std::size_t>(slot)].View();
    if (wanted.size() != name.size()) return -1;
    // Keys are mostly written as they are named: compared eight bytes at a
    // time first, and folded only when that finds a difference.
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        std::memcpy(&a, wanted.data() + at, 8);
        std::memcpy(&b, name.data() + at, 8);
        if (a != b) break;
    }
    while (at < name.size() && wanted[at] == name[at]) ++at;
    for (; at < name.size(); ++at) {
        if (FoldAsciiCase(wanted[at]) != FoldAsciiCase(name[at])) return -1;
    }
    return slot;
}

}  // namespace vexmor
