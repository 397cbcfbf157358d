#include "vexmor/lint/profile_lint.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>

#include "contacts/profile_names.h"
#include "country/country_table.h"
#include "profile/profile_reader.h"
#include "profile/profile_rules_portable.h"
#include "profile/token_list.h"
#include "vexmor.h"
#include "vexmor/lint/office_keys.h"
#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/text/edit_distance.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool {
namespace {

using namespace profile_names;

// What survives of a value: ReadString's buffer, then the record's fields.
constexpr std::size_t kValueBytes = VALUE_BUFFER_SIZE - 1;
constexpr std::size_t kOfficeNameBytes = sizeof(NumberInfo::OfficeName) - 1;
constexpr std::size_t kNumberBytes = sizeof(NumberInfo::Number) - 1;
constexpr std::size_t kAddressBytes = sizeof(AddressInfo::Address) - 1;
constexpr std::size_t kWebSiteBytes = sizeof(InternationalData::WebSite) - 1;
constexpr std::size_t kTaxBytes = sizeof(InternationalData::TaxInformation) - 1;

// Texts quoted in a message are cut to keep it on one readable line.
constexpr std::size_t kShownBytes = 40;
// Names listed in a message, before "and N more".
constexpr std::size_t kNamesShown = 3;

std::string Shown(std::string_view text) {
    if (text.size() > kShownBytes) return "\"" + std::string(text.substr(0, kShownBytes - 3)) + "...\"";
    return "\"" + std::string(text) + "\"";
}

// "a, b, c and 4 more"
std::string ListSome(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < kNamesShown; ++i) text += (i == 0 ? "" : ", ") + items[i];
    if (items.size() > kNamesShown) text += " and " + std::to_string(items.size() - kNamesShown) + " more";
    return text;
}

std::string Plural(std::size_t count, const char* word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

std::string CountryLabel(CountryId id) {
    return std::to_string(id) + " (" + CountryName(id) + ")";
}

// "[Offices]": a section as messages name it.
std::string Bracketed(std::string_view section) {
    return "[" + std::string(section) + "]";
}

bool SameName(std::string_view a, std::string_view b) {
    return ProfileNamesEqual(a, b);
}

bool IsComment(std::string_view name) {
    return !name.empty() && name.front() == ';';
}

std::string CommentHint(std::string_view name) {
    return !name.empty() && name.front() == '#' ? " (a comment line starts with ';', not '#')" : "";
}

// A list token that names a country: exactly the identifier's decimal text,
// the way TokenList::ContainsCountry compares.
bool IsCountryToken(const std::string& token) {
    if (token.empty() || token.size() > 5 || token.front() == '0') return false;
    if (token.find_first_not_of("0123456789") != std::string::npos) return false;
    return FindCountryById(static_cast<std::uint32_t>(std::stoul(token))) != nullptr && std::stoul(token) <= 0xFFFF;
}

const CountryInfo* CountryByName(std::string_view text) {
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        if (SameName(CountryName(CountryAt(i)->id), text)) return CountryAt(i);
    }
    return nullptr;
}

// Why a list token matches no country.
std::string TokenProblem(const std::string& token) {
    if (token.find_first_of(" \t,;/") != std::string::npos)
        return Shown(token) + " is one entry: separate identifiers with '|'";
    if (token.find_first_not_of('0') == std::string::npos)
        return Shown(token) + " is not 0, the entry for every country";
    if (const CountryInfo* row = FindCountryByText(token.c_str())) {
        return Shown(token) + " matches no country: entries are compared as text, so write " + CountryLabel(row->id);
    }
    if (const CountryInfo* row = CountryByName(token))
        return Shown(token) + " is a name: write its identifier " + std::to_string(row->id);
    return Shown(token) + " is not a country identifier (1000 to 1235, see 'vexmor countries')";
}

std::vector<std::string> Tokens(const std::string& text) {
    const TokenList list(text.c_str(), kListSeparator);
    std::vector<std::string> tokens;
    for (std::int32_t i = 0; i < list.GetSize(); ++i) tokens.push_back(list.GetAt(i));
    return tokens;
}

// The keys of a section that the library walks ([Offices], [WebSites]): those
// it lists, up to the first empty name, where its walk ends.
struct WalkedList {
    std::vector<const ProfileEntry*> walked;
    std::vector<const ProfileEntry*> beyondEnd;   // listed after the empty name
    const ProfileEntry* end = nullptr;            // the empty name
    std::vector<std::string_view> withoutEquals;  // names on lines without '='
};

// What a list section's keys stand for, for its messages.
struct ListWording {
    std::string section;     // "[Offices]"
    const char* keyMeaning;  // "the office is never read"
};

class ProfileLinter {
public:
    explicit ProfileLinter(const ProfileImage& image) : image_(image) {}

    std::vector<Finding> Run() {
        CheckBrokenHeaders();
        CheckTopKeys();
        CheckOffices();
        CheckUnlistedOffices();
        CheckWebSites();
        CheckSalesInformation();
        CheckRepeatedSections();
        CheckUnknownSections();
        CheckQuotes();
        CheckWholeFile();
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
        return std::move(findings_);
    }

private:
    void Add(std::uint32_t line, Severity severity, const char* code, std::string message) {
        findings_.push_back(Finding{line, severity, code, std::move(message), {}});
    }

    std::string_view Name(const ProfileSection& section) const { return image_.Text(section.name); }
    std::uint32_t Line(const ProfileSection& section) const { return image_.LineOf(section); }
    std::uint32_t Line(const ProfileEntry& entry) const { return image_.LineOf(entry); }
    std::string_view Name(const ProfileEntry& entry) const { return image_.Text(entry.name); }

    // The text a keyed read hands out, before ReadString cuts it; empty for a
    // missing entry or one without '='.
    std::string_view Value(const ProfileEntry* entry) const {
        if (entry == nullptr || !entry->HasValue()) return {};
        return image_.Value(*entry);
    }

    static std::string ValueAsRead(std::string_view value) { return std::string(value.substr(0, kValueBytes)); }

    bool IsFirstOfName(const ProfileSection& section) const { return image_.FindSection(Name(section)) == &section; }

    // "[name" without its ']' is a key without a value of the section above.
    bool IsBrokenHeader(const ProfileEntry& entry) const { return !entry.HasValue() && Name(entry).starts_with('['); }

    void CheckBrokenHeaders() {
        for (const ProfileSection& section : image_.Sections()) {
            for (const ProfileEntry& entry : image_.Entries(section)) {
                if (IsBrokenHeader(entry)) {
                    Add(Line(entry), Severity::Error, "not-a-header",
                        Shown(Name(entry)) +
                            " has no closing ']': it is no section header, and the keys below "
                            "it belong to the section above");
                }
            }
        }
    }

    void CheckTopKeys() {
        const ProfileSection& top = image_.Sections().front();
        for (const ProfileEntry& entry : image_.Entries(top)) {
            if (IsComment(Name(entry)) || IsBrokenHeader(entry)) continue;
            Add(Line(entry), Severity::Warning, "key-outside-section",
                Shown(Name(entry)) + " stands above the first section header: it is never read" +
                    CommentHint(Name(entry)));
        }
    }

    WalkedList WalkList(const ProfileSection& section, const ListWording& wording) {
        WalkedList list;
        for (const ProfileEntry& entry : image_.Entries(section)) {
            const std::string_view name = Name(entry);
            if (!entry.HasValue()) {
                if (!IsComment(name) && !IsBrokenHeader(entry)) {
                    list.withoutEquals.emplace_back(name);
                    Add(Line(entry), Severity::Error, "no-equals",
                        std::string(name) + " has no '=': " + wording.section + " does not list it, so " +
                            wording.keyMeaning + "; write " + std::string(name) + "=" + CommentHint(name));
                }
                continue;
            }
            if (!IsListedKey(image_, entry)) continue;
            if (list.end != nullptr) {
                list.beyondEnd.push_back(&entry);
            } else if (name.empty()) {
                list.end = &entry;
            } else {
                list.walked.push_back(&entry);
            }
        }
        if (list.end != nullptr) {
            std::vector<std::string> names;
            for (const ProfileEntry* entry : list.beyondEnd) names.emplace_back(Name(*entry));
            if (names.empty()) {
                Add(Line(*list.end), Severity::Warning, "empty-key-name",
                    "a line with no name before '=' names nothing");
            } else {
                Add(Line(*list.end), Severity::Error, "empty-key-name",
                    std::string("a line with no name before '=' ends the list of ") + wording.section + ": " +
                        Plural(names.size(), "key") + " after it " + (names.size() == 1 ? "is" : "are") +
                        " never read (" + ListSome(names) + ")");
            }
        }
        return list;
    }

    // [Offices] and the section of every office it lists.
    void CheckOffices() {
        offices_ = image_.FindSection(kOfficesSection);
        if (offices_ == nullptr) return;
        readSections_.insert(offices_);
        const WalkedList list = WalkList(*offices_, {Bracketed(kOfficesSection), "the office is never read"});
        for (const ProfileEntry* entry : list.beyondEnd) unreachedOffices_.insert(Lower(Name(*entry)));
        for (std::string_view name : list.withoutEquals) officesWithoutEquals_.insert(Lower(name));
        // Folded name -> the line that first lists it.
        std::map<std::string, std::uint32_t> firstListed;
        std::vector<const ProfileEntry*> visited;
        for (const ProfileEntry* entry : list.walked) {
            const std::string_view name = Name(*entry);
            const auto [earlier, fresh] = firstListed.emplace(Lower(name), Line(*entry));
            if (!fresh) {
                Add(Line(*entry), Severity::Warning, "repeated-office",
                    "office " + std::string(name) + " is listed again (first on line " +
                        std::to_string(earlier->second) + "): reading it twice adds nothing");
                continue;
            }
            visited.push_back(entry);
            visitedOffices_.insert(Lower(name));
        }
        for (const ProfileEntry* entry : visited) CheckOffice(Name(*entry), *entry);
    }

    void CheckOffice(std::string_view office, const ProfileEntry& listing) {
        const std::string sectionName = std::string(kOfficeSectionPrefix) + std::string(office);
        const ProfileSection* section = image_.FindSection(TrimProfileBlanks(sectionName));
        if (section == nullptr) {
            Add(Line(listing), Severity::Error, "missing-office-section",
                "office " + std::string(office) + " has no section [" + sectionName + "]: it contributes nothing" +
                    SimilarOfficeSection(sectionName) + CommentHint(office));
            return;
        }
        readSections_.insert(section);
        CheckOfficeKeys(*section);

        std::array<const ProfileEntry*, kOfficeKeyCount> read{};
        const std::vector<OfficeKey>& keys = OfficeKeys();
        for (std::size_t i = 0; i < keys.size(); ++i) read[i] = image_.FindEntry(*section, keys[i].name);
        CheckOfficeName(office, *section, read[0]);
        CheckOfficeCountry(office, *section, read[1]);
        for (std::size_t group = 0; group < kGroupCount; ++group) CheckGroup(group, read);
    }

    // An office section that no listed office reads, whose name is a slip away.
    std::string SimilarOfficeSection(const std::string& wanted) const {
        const std::size_t prefix = std::string_view(kOfficeSectionPrefix).size();
        for (const ProfileSection& section : image_.Sections()) {
            const std::string_view name = Name(section);
            if (!IsOfficeSectionName(name) || visitedOffices_.contains(Lower(name.substr(prefix)))) continue;
            if (ExtraClosingBrackets(name, wanted)) {
                return " (its header [" + std::string(name) + "] has a ']' too many: write [" + wanted + "])";
            }
            if (EditDistance(Lower(name), Lower(wanted)) <= 2) return " (did you mean [" + std::string(name) + "]?)";
        }
        return "";
    }

    // "[OfficeBerlin]]": the name runs to the last ']', so it is "OfficeBerlin]".
    static bool ExtraClosingBrackets(std::string_view name, std::string_view wanted) {
        std::string_view meant = name;
        while (meant.ends_with(']')) meant.remove_suffix(1);
        return meant.size() < name.size() && SameName(meant, wanted);
    }

    static bool IsOfficeSectionName(std::string_view name) {
        const std::string_view prefix = kOfficeSectionPrefix;
        return name.size() > prefix.size() && SameName(name.substr(0, prefix.size()), prefix) &&
               !SameName(name, kOfficesSection);
    }

    void CheckOfficeKeys(const ProfileSection& section) {
        for (const ProfileEntry& entry : image_.Entries(section)) {
            const std::string_view name = Name(entry);
            if (IsComment(name) || IsBrokenHeader(entry)) continue;
            if (name.empty()) {
                Add(Line(entry), Severity::Warning, "empty-key-name", "a line with no name before '=' is never read");
                continue;
            }
            const OfficeKey* key = FindOfficeKey(name);
            if (key == nullptr) {
                const std::string why = ExplainUnknownOfficeKey(name);
                Add(Line(entry), Severity::Error, "unknown-key",
                    std::string(name) + " is not an office key" + (why.empty() ? ", so it is never read" : "; " + why) +
                        CommentHint(name));
                continue;
            }
            const ProfileEntry* first = image_.FindEntry(section, name);
            if (first != &entry) {
                Add(Line(entry), Severity::Warning, "repeated-key",
                    key->name + " repeats line " + std::to_string(Line(*first)) +
                        ": the first is read, this one is ignored");
                continue;
            }
            if (!entry.HasValue()) {
                Add(Line(entry), Severity::Error, "no-equals",
                    key->name + " has no '=': it reads as " + (key->kind == OfficeKeyKind::Free ? "0" : "empty"));
            }
        }
    }

    void CheckOfficeName(std::string_view office, const ProfileSection& section, const ProfileEntry* entry) {
        if (entry != nullptr && !entry->HasValue()) return;  // reported as a key without '='
        const std::string_view value = Value(entry);
        if (value.empty()) {
            Add(entry != nullptr ? Line(*entry) : Line(section), Severity::Warning, "no-office-name",
                "office " + std::string(office) + " has no " + kOfficeNameKey +
                    " name: its contacts carry an empty office name");
        } else if (value.size() > kOfficeNameBytes) {
            Add(Line(*entry), Severity::Warning, "name-cut",
                "the office name is " + std::to_string(value.size()) + " bytes long: records keep its first " +
                    std::to_string(kOfficeNameBytes));
        }
    }

    void CheckOfficeCountry(std::string_view office, const ProfileSection& section, const ProfileEntry* entry) {
        const std::string text = ValueAsRead(Value(entry));
        if (text.empty()) {
            Add(entry != nullptr ? Line(*entry) : Line(section), Severity::Error, "missing-country",
                "office " + std::string(office) + " has no " + kCountryKey + ": it contributes nothing");
            return;
        }
        const CountryInfo* row = FindCountryByText(text.c_str());
        if (row == nullptr) {
            const CountryInfo* named = CountryByName(text);
            Add(Line(*entry), Severity::Error, "unknown-country",
                std::string(kCountryKey) + " " + Shown(text) + " names no country of the table: office " +
                    std::string(office) + " contributes nothing" +
                    (named != nullptr ? "; write its identifier " + std::to_string(named->id) : ""));
        } else if (text != std::to_string(row->id)) {
            Add(Line(*entry), Severity::Warning, "country-read-as",
                std::string(kCountryKey) + " " + Shown(text) + " is read as " + CountryLabel(row->id) + "; write " +
                    std::to_string(row->id));
        }
    }

    void CheckGroup(std::size_t group, const std::array<const ProfileEntry*, kOfficeKeyCount>& read) {
        const std::vector<OfficeKey>& keys = OfficeKeys();
        auto entryAt = [&](std::size_t slot) { return read[GroupKeyIndex(group, slot)]; };
        auto keyAt = [&](std::size_t slot) -> const std::string& { return keys[GroupKeyIndex(group, slot)].name; };

        const ProfileEntry* firstContact = nullptr;
        for (std::size_t slot = 1; slot < kKeysPerGroup; ++slot) {
            const ProfileEntry* entry = entryAt(slot);
            const std::string_view value = Value(entry);
            switch (keys[GroupKeyIndex(group, slot)].kind) {
                case OfficeKeyKind::Number:
                    if (!value.empty() && (firstContact == nullptr || Line(*entry) < Line(*firstContact)))
                        firstContact = entry;
                    if (value.size() > kNumberBytes) {
                        Add(Line(*entry), Severity::Warning, "number-cut",
                            keyAt(slot) + " is " + std::to_string(value.size()) +
                                " bytes long: records keep its first " + std::to_string(kNumberBytes));
                    }
                    break;
                case OfficeKeyKind::Free:
                    CheckFree(entry, keyAt(slot), keyAt(slot - 1), Value(entryAt(slot - 1)).empty());
                    break;
                case OfficeKeyKind::MailAddress:
                    if (!value.empty() && (firstContact == nullptr || Line(*entry) < Line(*firstContact)))
                        firstContact = entry;
                    if (value.size() > kAddressBytes) {
                        Add(Line(*entry), Severity::Warning, "address-cut",
                            keyAt(slot) + " is " + std::to_string(value.size()) +
                                " bytes long: records keep its first " + std::to_string(kAddressBytes));
                    }
                    break;
                default: break;
            }
        }

        const ProfileEntry* countries = entryAt(0);
        const std::string_view list = Value(countries);
        if (!list.empty()) {
            CheckCountryList(*countries, keyAt(0), list);
            if (firstContact == nullptr) {
                Add(Line(*countries), Severity::Warning, "group-without-contacts",
                    keyAt(0) + " lists countries, but " + GroupName(group) +
                        " gives no number or address: it serves nothing");
            }
        } else if (firstContact != nullptr) {
            Add(Line(*firstContact), Severity::Warning, "contacts-without-countries",
                GroupName(group) + " gives contacts but " +
                    (countries != nullptr ? keyAt(0) + " is empty" : "no " + keyAt(0)) + ": they are never used");
        }
    }

    void CheckFree(const ProfileEntry* entry, const std::string& key, const std::string& numberKey, bool noNumber) {
        if (entry == nullptr || !entry->HasValue()) return;
        // GetPrivateProfileIntA's way: the text first, cut to its buffer; no
        // text gives the default, 0.
        const std::string_view value = Value(entry);
        const std::string_view text = value.substr(0, kProfileIntTextSize - 1);
        if (noNumber) {
            Add(Line(*entry), Severity::Warning, "free-without-number",
                key + " is set, but there is no " + numberKey + " for it to apply to");
        }
        if (text.empty() || text == "0" || text == "1") return;
        Add(Line(*entry), Severity::Warning, "free-value",
            key + " is " + Shown(value) + ", read as " + std::to_string(ParseProfileInt(text)) +
                ": write 1 for toll-free, 0 for not");
    }

    // The entries of a country list that match no country, and those that a
    // cut value loses.
    void CheckCountryList(const ProfileEntry& entry, const std::string& label, std::string_view value) {
        const std::string asRead = ValueAsRead(value);
        const std::vector<std::string> tokens = Tokens(asRead);
        if (value.size() > kValueBytes) {
            const std::vector<std::string> whole = Tokens(std::string(value));
            std::vector<std::string> lost;
            // The last entry read may be the front part of a longer one.
            std::size_t kept = tokens.size();
            if (kept > 0 && kept <= whole.size() && tokens[kept - 1] != whole[kept - 1]) --kept;
            for (std::size_t i = kept; i < whole.size(); ++i) lost.push_back(whole[i]);
            Add(Line(entry), Severity::Warning, "value-cut",
                label + " is " + std::to_string(value.size()) + " bytes long: only its first " +
                    std::to_string(kValueBytes) + " are read" +
                    (lost.empty() ? std::string() : ", which loses " + ListSome(lost)));
        }
        for (const std::string& token : tokens) {
            if (token != "0" && !IsCountryToken(token)) {
                Add(Line(entry), Severity::Error, "unknown-country-entry", label + ": " + TokenProblem(token));
            }
        }
    }

    // Offices whose sections nothing reads.
    void CheckUnlistedOffices() {
        const std::size_t prefix = std::string_view(kOfficeSectionPrefix).size();
        for (const ProfileSection& section : image_.Sections()) {
            const std::string_view name = Name(section);
            if (!IsOfficeSectionName(name) || !IsFirstOfName(section) || readSections_.contains(&section)) continue;
            const std::string office(name.substr(prefix));
            std::string why;
            if (office.ends_with(']')) {
                std::string meant(name);
                while (meant.ends_with(']')) meant.pop_back();
                why = "its header has a ']' too many, and a section name runs to the last ']' of its line: write [" +
                      meant + "]";
            } else if (office.front() == ' ' || office.front() == '\t') {
                why = "an office name stands right after \"" + std::string(kOfficeSectionPrefix) +
                      "\": " + Bracketed(kOfficesSection) + " drops the blanks around its key names";
            } else if (offices_ == nullptr) {
                why = "there is no " + Bracketed(kOfficesSection) + " section to list office " + office;
            } else if (unreachedOffices_.contains(Lower(office))) {
                why = Bracketed(kOfficesSection) + " lists " + office + " only after a line with no key name";
            } else if (officesWithoutEquals_.contains(Lower(office))) {
                why = Bracketed(kOfficesSection) + " names " + office + " on a line without '='";
            } else {
                why = Bracketed(kOfficesSection) + " does not list " + office + " (add " + office + "= there)";
            }
            Add(Line(section), Severity::Error, "unlisted-office",
                "section [" + std::string(name) + "] is never read: " + why);
        }
    }

    void CheckWebSites() {
        const ProfileSection* section = image_.FindSection(kWebSitesSection);
        if (section == nullptr) return;
        readSections_.insert(section);
        const WalkedList list = WalkList(*section, {Bracketed(kWebSitesSection), "the web address is never answered"});
        std::array<bool, COUNTRY_COUNT> covered{};
        std::uint32_t coveredAllOn = 0;  // the line from which every country is covered
        for (const ProfileEntry* entry : list.walked) {
            const std::string_view name = Name(*entry);
            const ProfileEntry* first = image_.FindEntry(*section, name);
            if (first != entry) {
                Add(Line(*entry), Severity::Warning, "repeated-key",
                    std::string(name) + " repeats line " + std::to_string(Line(*first)) +
                        ": the value there is read for both, so this line is never answered");
                continue;
            }
            if (name.size() > kWebSiteBytes) {
                Add(Line(*entry), Severity::Warning, "web-site-cut",
                    "the web address is " + std::to_string(name.size()) +
                        " bytes long: GetWebSite hands it out whole, the record's WebSite keeps "
                        "its first " +
                        std::to_string(kWebSiteBytes));
            }
            const std::string_view value = Value(entry);
            if (value.empty()) {
                Add(Line(*entry), Severity::Warning, "empty-country-list",
                    std::string(name) +
                        " lists no country, so it is never answered; list "
                        "identifiers, or 0 for every country");
                continue;
            }
            if (name.starts_with('#')) {
                Add(Line(*entry), Severity::Error, "web-site-comment",
                    std::string(name) +
                        " starts with '#', which starts no comment (a comment line starts with ';'): it is the "
                        "web address of the countries it lists");
            }
            if (value.find('=') != std::string_view::npos) {
                Add(Line(*entry), Severity::Error, "web-site-equals",
                    "a key ends at the first '=', so this line gives the web address " + Shown(name) +
                        " and the country list " + Shown(value) + ": a web address cannot hold '='");
            }
            CheckCountryList(*entry, std::string(name), value);
            const TokenList countries(ValueAsRead(value).c_str(), kListSeparator);
            bool any = false;
            bool fresh = false;
            for (std::int32_t i = 0; i < CountryCount(); ++i) {
                if (countries.ContainsCountry(CountryAt(i)->id) == 0) continue;
                any = true;
                fresh = fresh || !covered[static_cast<std::size_t>(i)];
                covered[static_cast<std::size_t>(i)] = true;
            }
            if (any && !fresh) {
                Add(Line(*entry), Severity::Warning, "web-site-unreachable",
                    std::string(name) +
                        " is never answered: the keys above it already cover every country it "
                        "lists" +
                        (coveredAllOn != 0 ? " (from line " + std::to_string(coveredAllOn) + " on, all of them)" : ""));
            }
            if (coveredAllOn == 0 && std::all_of(covered.begin(), covered.end(), [](bool c) { return c; }))
                coveredAllOn = Line(*entry);
        }
    }

    void CheckSalesInformation() {
        const ProfileSection* section = image_.FindSection(kSalesSection);
        if (section == nullptr) return;
        readSections_.insert(section);
        for (const ProfileEntry& entry : image_.Entries(*section)) {
            const std::string_view name = Name(entry);
            if (IsComment(name) || IsBrokenHeader(entry)) continue;
            if (!SameName(name, kTaxRatesKey)) {
                const bool near = EditDistance(Lower(name), Lower(kTaxRatesKey)) <= 2;
                Add(Line(entry), Severity::Error, "unknown-key",
                    std::string(name) + " is never read: " + Bracketed(kSalesSection) + " has one key, " +
                        kTaxRatesKey + (near ? " (did you mean it?)" : "") + CommentHint(name));
                continue;
            }
            const ProfileEntry* first = image_.FindEntry(*section, name);
            if (first != &entry) {
                Add(Line(entry), Severity::Warning, "repeated-key",
                    std::string(kTaxRatesKey) + " repeats line " + std::to_string(Line(*first)) +
                        ": the first is read, this one is ignored");
                continue;
            }
            if (!entry.HasValue()) {
                Add(Line(entry), Severity::Error, "no-equals",
                    std::string(kTaxRatesKey) + " has no '=': the tax text reads as empty");
                continue;
            }
            const std::size_t length = Value(&entry).size();
            if (length > kValueBytes) {
                Add(Line(entry), Severity::Warning, "tax-cut",
                    "the tax text is " + std::to_string(length) +
                        " bytes long: GetTaxInformation hands out its first " + std::to_string(kValueBytes) +
                        ", the record's TaxInformation its first " + std::to_string(kTaxBytes));
            } else if (length > kTaxBytes) {
                Add(Line(entry), Severity::Warning, "tax-cut",
                    "the tax text is " + std::to_string(length) +
                        " bytes long: GetTaxInformation hands it out whole, the record's "
                        "TaxInformation keeps its first " +
                        std::to_string(kTaxBytes));
            }
        }
    }

    // A value that opens a quote and never closes it keeps the quote as text.
    void CheckQuotes() {
        for (const ProfileSection* section : readSections_) {
            for (const ProfileEntry& entry : image_.Entries(*section)) {
                const std::string_view value = image_.Value(entry);
                if (value.empty() || (value.front() != '"' && value.front() != '\'')) continue;
                if (value.size() >= 2 && value.back() == value.front()) continue;
                Add(Line(entry), Severity::Warning, "unbalanced-quote",
                    std::string(Name(entry)) + " opens a quote (" + value.front() +
                        ") that the line never closes: the quote is part of the value; close it, or drop it");
            }
        }
    }

    // What the file as a whole says: nothing at all, or 16-bit text that lacks
    // the byte-order mark that would have it read as such.
    void CheckWholeFile() {
        const std::string_view text = image_.WholeText();
        if (TrimProfileBlanks(text).empty()) {
            Add(0, Severity::Warning, "empty-profile",
                "the profile is empty: every country gets the built-in office and the default web address");
            return;
        }
        const auto nuls = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\0'));
        if (text.size() >= 4 && nuls * 4 >= text.size()) {
            Add(0, Severity::Error, "utf16-without-bom",
                "the file looks like UTF-16 without a byte-order mark: it is read as 8-bit text, whose names and "
                "values end at the first NUL byte; save it as UTF-8, or as UTF-16 with its byte-order mark");
        }
    }

    // Only the first section of a name is ever read; nothing is merged.
    void CheckRepeatedSections() {
        for (const ProfileSection& section : image_.Sections()) {
            const std::string_view name = Name(section);
            if (name.empty() || IsFirstOfName(section)) continue;
            const ProfileSection* first = image_.FindSection(name);
            if (!readSections_.contains(first)) continue;
            Add(Line(section), Severity::Error, "repeated-section",
                "[" + std::string(name) + "] repeats the section on line " + std::to_string(Line(*first)) +
                    ": only the first is read, so " +
                    (section.entryCount == 1 ? "the line here is"
                                             : "the " + Plural(section.entryCount, "line") + " here are") +
                    " ignored");
        }
    }

    // Sections that are a slip away from one the library reads.
    void CheckUnknownSections() {
        for (const ProfileSection& section : image_.Sections()) {
            if (Line(section) == 0) continue;
            const std::string_view name = Name(section);
            if (name.empty()) {
                Add(Line(section), Severity::Warning, "unknown-section",
                    "a section header without a name: its keys are never read");
                continue;
            }
            if (!IsFirstOfName(section) || readSections_.contains(&section)) continue;
            if (IsOfficeSectionName(name)) continue;
            for (const char* known : {kOfficesSection, kWebSitesSection, kSalesSection}) {
                if (!SameName(name, known) && EditDistance(Lower(name), Lower(known)) <= 2) {
                    Add(Line(section), Severity::Warning, "unknown-section",
                        "section [" + std::string(name) + "] is never read: did you mean [" + known + "]?");
                    break;
                }
            }
        }
    }

    const ProfileImage& image_;
    std::vector<Finding> findings_;
    const ProfileSection* offices_ = nullptr;
    std::set<const ProfileSection*> readSections_;
    // Office names, folded to lower case: those the library reads, those
    // listed after the end of its walk, those on lines without '='.
    std::set<std::string> visitedOffices_;
    std::set<std::string> unreachedOffices_;
    std::set<std::string> officesWithoutEquals_;
};

}  // namespace

const char* SeverityName(Severity severity) {
    switch (severity) {
        case Severity::Note: return "note";
        case Severity::Warning: return "warning";
        case Severity::Error: return "error";
    }
    return "error";
}

std::vector<Finding> LintProfileText(const ProfileImage& image) {
    return ProfileLinter(image).Run();
}

std::vector<Finding> LintResolvedContacts(const std::shared_ptr<const ProfileImage>& image) {
    const ContactMatrix matrix = BuildContactMatrix("", image);
    std::vector<Finding> findings;
    for (std::size_t column = 0; column < CONTACT_COLUMNS; ++column) {
        std::vector<std::string> names;
        std::vector<std::uint16_t> countries;
        for (const MatrixRow& row : matrix.rows) {
            if (row.cells[column].kind != CellKind::Empty) continue;
            names.push_back(row.name);
            countries.push_back(row.country);
        }
        if (names.empty()) continue;
        const std::string contact = kContactColumns[column];
        const bool address = IsAddressColumn(column);
        const std::string counted =
            names.size() == matrix.rows.size()
                ? "all " + std::to_string(names.size()) + " countries"
                : std::to_string(names.size()) + " of " + std::to_string(matrix.rows.size()) + " countries";
        findings.push_back(Finding{0, Severity::Note, address ? "empty-address" : "empty-number",
                                   contact + ": " + counted + " end with an empty " + (address ? "address" : "number") +
                                       " (" + ListSome(names) +
                                       "): no office of the profile gives one for them, and the built-in "
                                       "office's own entry is empty",
                                   std::move(countries)});
    }
    return findings;
}

std::vector<Finding> LintProfile(const std::shared_ptr<const ProfileImage>& image) {
    std::vector<Finding> findings = LintProfileText(*image);
    for (Finding& finding : LintResolvedContacts(image)) findings.push_back(std::move(finding));
    return findings;
}

}  // namespace vexmor::tool
