// Checks of [Offices] and of every office section: names, countries, the
// groups of numbers and addresses, and offices nothing reads.
#include "vexmor/lint/linter.h"

#include <map>

#include "profile/reader/profile_rules.h"
#include "vexmor/model/unread_wording.h"
#include "vexmor/text/edit_distance.h"

namespace vexmor::tool::lint {

void ProfileLinter::CheckOffices() {
    const model::ListWalk& walk = model_.OfficesWalk();
    if (walk.section == nullptr) return;
    CheckWalk(walk, {Bracketed(kOfficesSection), "the office is never read"});
    for (const model::Office& office : model_.Offices()) {
        if (!office.IsRepeat()) continue;
        AtKey(*office.listing, Rule::RepeatedOffice,
              "office " + std::string(office.name) + " is listed again (first on line " +
                  std::to_string(Line(*office.first->listing)) + "): reading it twice adds nothing");
    }
    for (const model::Office& office : model_.Offices()) {
        if (!office.IsRepeat()) CheckOffice(office);
    }
}

void ProfileLinter::CheckOffice(const model::Office& office) {
    const std::string_view name = office.name;
    const std::string& sectionName = office.sectionName;
    if (office.sectionNameTooLong) {
        AtKey(*office.listing, Rule::MissingOfficeSection,
              "office " + Shown(name) + " has a name of " + std::to_string(name.size()) + " bytes, so its section [" +
                  std::string(kOfficeSectionPrefix) + "...] would be named with " + std::to_string(sectionName.size()) +
                  ", more than the " + std::to_string(kLongestProfileName) +
                  " any read can ask for: it contributes nothing");
        return;
    }
    if (office.section == nullptr) {
        const std::string similar = SimilarOfficeSection(sectionName);
        AtKey(*office.listing, Rule::MissingOfficeSection,
              "office " + std::string(name) + " has no section [" + sectionName + "]: it contributes nothing" +
                  similar + CommentHint(name));
        // A section that was probably meant is mended by hand, not by adding another.
        if (similar.empty() && CommentHint(name).empty()) FixByAppendingSection(sectionName);
        return;
    }
    CheckOfficeKeys(*office.section);
    const auto& read = office.read;
    CheckOfficeName(name, *office.section, read[OfficeOwnKeySlot(OfficeKeyKind::OfficeName)]);
    CheckOfficeCountry(name, *office.section, read[OfficeOwnKeySlot(OfficeKeyKind::Country)]);
    for (int group = 0; group < kOfficeGroupCount; ++group) CheckGroup(group, read);
}

std::string ProfileLinter::SimilarOfficeSection(const std::string& wanted) const {
    const std::size_t prefix = std::string_view(kOfficeSectionPrefix).size();
    for (const ProfileSection& section : image_.Sections()) {
        const std::string_view name = Name(section);
        if (!IsOfficeSectionName(name) || model_.OfficeListed(name.substr(prefix)) != nullptr) continue;
        if (ExtraClosingBrackets(name, wanted)) {
            return " (its header [" + std::string(name) + "] has a ']' too many: write [" + wanted + "])";
        }
        if (EditDistance(Lower(name), Lower(wanted)) <= 2) return " (did you mean [" + std::string(name) + "]?)";
    }
    return "";
}

bool ProfileLinter::ExtraClosingBrackets(std::string_view name, std::string_view wanted) {
    std::string_view meant = name;
    while (meant.ends_with(']')) meant.remove_suffix(1);
    return meant.size() < name.size() && SameName(meant, wanted);
}

bool ProfileLinter::IsOfficeSectionName(std::string_view name) {
    const std::string_view prefix = kOfficeSectionPrefix;
    return name.size() > prefix.size() && SameName(name.substr(0, prefix.size()), prefix) &&
           !SameName(name, kOfficesSection);
}

void ProfileLinter::CheckOfficeKeys(const ProfileSection& section) {
    std::set<const OfficeKey*> renamedTo;  // by the mends of the keys above
    for (const ProfileEntry& entry : image_.Entries(section)) {
        const std::string_view name = Name(entry);
        if (IsComment(name) || IsBrokenHeader(entry)) continue;
        if (name.empty()) {
            AtKey(entry, Rule::EmptyKeyName, "a line with no name before '=' is never read");
            continue;
        }
        const OfficeKey* key = FindOfficeKey(name);
        if (key == nullptr) {
            const std::string why = ExplainUnknownOfficeKey(name);
            AtKey(entry, Rule::UnknownKey,
                  std::string(name) + " is not an office key" + (why.empty() ? ", so it is never read" : "; " + why) +
                      CommentHint(name));
            // Not a line meant as a comment, nor a rename to a key the section
            // holds already, or that a line above is renamed to: a repeat.
            const OfficeKey* meant = CommentHint(name).empty() ? MeantOfficeKey(name) : nullptr;
            if (meant != nullptr && image_.FindEntry(section, meant->Name()) == nullptr &&
                renamedTo.insert(meant).second) {
                Fix(entry.name, std::string(meant->Name()));
            }
            continue;
        }
        if (RepeatsKey(section, entry, key->Name())) continue;
        LacksEquals(entry, key->Name(), key->kind == OfficeKeyKind::Free ? "it reads as 0" : "it reads as empty");
    }
}

void ProfileLinter::CheckOfficeName(std::string_view office, const ProfileSection& section, const ProfileEntry* entry) {
    if (entry != nullptr && !entry->HasValue()) return;  // reported as a key without '='
    const std::string_view value = Value(entry);
    if (value.empty()) {
        const std::string message = "office " + std::string(office) + " has no " + kOfficeNameKey +
                                    " name: its contacts carry an empty office name";
        if (entry != nullptr) {
            AtKey(*entry, Rule::NoOfficeName, message);
        } else {
            AtHeader(section, Rule::NoOfficeName, message);
        }
    } else if (value.size() > kOfficeNameBytes) {
        AtValue(*entry, Rule::NameCut,
                "the office name is " + std::to_string(value.size()) + " bytes long: records keep its first " +
                    std::to_string(kOfficeNameBytes));
    }
}

const CountryInfo* ProfileLinter::CheckOfficeCountry(std::string_view office, const ProfileSection& section,
                                                     const ProfileEntry* entry) {
    const std::string text = ValueAsRead(Value(entry));
    if (text.empty()) {
        const std::string message =
            "office " + std::string(office) + " has no " + kCountryKey + ": it contributes nothing";
        if (entry != nullptr) {
            AtKey(*entry, Rule::MissingCountry, message);
        } else {
            AtHeader(section, Rule::MissingCountry, message);
        }
        return nullptr;
    }
    const CountryInfo* row = FindCountryByText(text.c_str());
    if (row == nullptr) {
        const CountryInfo* named = CountryByName(text);
        AtValue(*entry, Rule::UnknownCountry,
                std::string(kCountryKey) + " " + Shown(text) + " names no country of the table: office " +
                    std::string(office) + " contributes nothing" +
                    (named != nullptr ? "; write its identifier " + std::to_string(named->id) : ""));
    } else if (text != std::to_string(row->id)) {
        AtValue(*entry, Rule::CountryReadAs,
                std::string(kCountryKey) + " " + Shown(text) + " is read as " + CountryLabel(row->id) + "; write " +
                    std::to_string(row->id));
    }
    return row;
}

void ProfileLinter::CheckGroup(int group, const std::array<const ProfileEntry*, kOfficeKeyCount>& read) {
    const int listSlot = GroupListSlot(group);
    auto keyAt = [](int slot) { return KeyName(slot); };

    const ProfileEntry* firstContact = nullptr;
    // A number or an address: the earliest one given, and what a record cuts.
    auto checkContact = [&](const ProfileEntry* entry, int slot, std::size_t limit, Rule rule) {
        const std::string_view value = Value(entry);
        if (!value.empty() && (firstContact == nullptr || Line(*entry) < Line(*firstContact))) firstContact = entry;
        if (value.size() > limit) {
            AtValue(*entry, rule,
                    keyAt(slot) + " is " + std::to_string(value.size()) + " bytes long: records keep its first " +
                        std::to_string(limit));
        }
    };
    for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
        const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(slot)];
        if (key.group != group) continue;
        const ProfileEntry* entry = read[static_cast<std::size_t>(slot)];
        switch (key.kind) {
            case OfficeKeyKind::Number: checkContact(entry, slot, kNumberBytes, Rule::NumberCut); break;
            case OfficeKeyKind::Free: {
                const int number = ContactKeySlot(group, key.item, OfficeKeyKind::Number);
                CheckFree(entry, keyAt(slot), keyAt(number), Value(read[static_cast<std::size_t>(number)]).empty());
                break;
            }
            case OfficeKeyKind::Address: checkContact(entry, slot, kAddressBytes, Rule::AddressCut); break;
            // The list is checked below, once the group's contacts are known.
            case OfficeKeyKind::Countries: break;
            // Keys of the office itself, in no group.
            case OfficeKeyKind::OfficeName:
            case OfficeKeyKind::Country:
            case OfficeKeyKind::Tax: break;
        }
    }

    const ProfileEntry* countries = read[static_cast<std::size_t>(listSlot)];
    const std::string_view list = Value(countries);
    if (!list.empty()) {
        CheckCountryList(*countries, keyAt(listSlot), list);
        if (firstContact == nullptr) {
            AtKey(*countries, Rule::GroupWithoutContacts,
                  keyAt(listSlot) + " lists countries, but " + GroupName(group) +
                      " gives no number or address: it serves nothing");
        }
    } else if (firstContact != nullptr) {
        AtKey(*firstContact, Rule::ContactsWithoutCountries,
              GroupName(group) + " gives contacts but " +
                  (countries != nullptr ? keyAt(listSlot) + " is empty" : "no " + keyAt(listSlot)) +
                  ": they are never used");
    }
}

void ProfileLinter::CheckFree(const ProfileEntry* entry, const std::string& key, const std::string& numberKey,
                              bool noNumber) {
    if (entry == nullptr || !entry->HasValue()) return;
    // GetPrivateProfileIntA's way: the text first, cut to its buffer; no
    // text gives the default, 0.
    const std::string_view value = Value(entry);
    const std::string_view text = CutLikeGetInt(value);
    if (noNumber) {
        AtKey(*entry, Rule::FreeWithoutNumber, key + " is set, but there is no " + numberKey + " for it to apply to");
    }
    if (text.empty() || text == "0" || text == "1") return;
    AtValue(*entry, Rule::FreeValue,
            key + " is " + Shown(value) + ", read as " + std::to_string(ParseProfileInt(text)) +
                ": write 1 for toll-free, 0 for not");
}

void ProfileLinter::CheckUnlistedOffices() {
    for (const ProfileSection& section : image_.Sections()) {
        const std::string_view name = Name(section);
        if (!IsOfficeSectionName(name)) continue;
        // A repeated section, and an office whose name is too long, have
        // findings of their own.
        const model::UnreadOffice why = model_.WhyUnread(section);
        if (why == model::UnreadOffice::Read || why == model::UnreadOffice::NotFirstOfName ||
            why == model::UnreadOffice::NameTooLong) {
            continue;
        }
        AtHeader(section, Rule::UnlistedOffice,
                 "section [" + std::string(name) + "] is never read: " + model::WhyUnreadText(model_, section));
    }
}

}  // namespace vexmor::tool::lint
