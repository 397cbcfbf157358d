// The profile linter's inside: what every rule's check (one file each, in
// rules/) is handed, the profile's model with the helpers that place a
// finding at what it is about, and the wording its messages share.
#ifndef VEXMOR_TOOLS_LINT_LINTER_H
#define VEXMOR_TOOLS_LINT_LINTER_H

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/profile_names.h"
#include "country/country_table.h"
#include "profile/profile_reader.h"
#include "profile/profile_values.h"
#include "profile/reader/profile_image.h"
#include "profile/reader/profile_rules.h"
#include "profile/reader/profile_syntax.h"
#include "profile/token_list.h"
#include "vexmor.h"
#include "vexmor/lint/office_keys.h"
#include "vexmor/lint/profile_lint.h"
#include "vexmor/lint/rules.h"
#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/model/profile_model.h"
#include "vexmor/model/record_fields.h"
#include "vexmor/text/counted_words.h"
#include "vexmor/text/country_wording.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool::lint {

using namespace profile_names;

// What survives of a value: ReadString's buffer, then the record's fields.
using model::kAddressBytes;
using model::kNumberBytes;
using model::kOfficeNameBytes;
using model::kTaxBytes;
using model::kWebSiteBytes;

// Texts quoted in a message are cut to keep it on one readable line.
constexpr std::size_t kShownBytes = 40;

// Names listed in a message, before "and N more".
constexpr std::size_t kNamesShown = 3;

// A text quoted in a message, between `quote`s, cut to kShownBytes.
std::string Shown(std::string_view text, char quote = '"');

// "[Offices]": a section as messages name it.
std::string Bracketed(std::string_view section);

bool SameName(std::string_view a, std::string_view b);

bool IsComment(std::string_view name);

std::string CommentHint(std::string_view name);

// A list token that names a country: exactly the identifier's decimal text,
// the way TokenList::ContainsCountry compares.
bool IsCountryToken(std::string_view token);

const CountryInfo* CountryByName(std::string_view text);

// Why a list token matches no country.
std::string TokenProblem(const std::string& token);

std::vector<std::string> Tokens(const std::string& text);

// The tokens of a country list as TokenList takes them, each a view of the
// text `list` views, so that a finding can say where one stands.
std::vector<std::string_view> TokenViews(std::string_view list);

// A line as the file holds it, before the parse trims it and ends its names
// and values at a NUL byte: what the author wrote, for the checks that
// compare it with what the library reads.
struct RawLine {
    std::string_view text;    // without its line end
    std::uint32_t start = 0;  // offset of its first byte in the whole text
};

// The line on which the whole text's offset `offset` stands.
RawLine RawLineAt(std::string_view wholeText, std::uint32_t offset);

// Every line of the whole text, the first at index 0, counted as
// ProfileImage::LineOf counts them (CR LF, a lone CR and a lone LF each end
// one); no empty line after the last line end.
std::vector<RawLine> RawLines(std::string_view wholeText);

// The line end the text's first line ends with ("\r\n", "\r" or "\n"), for
// lines a fix adds; "\n" when it has none.
std::string_view LineEndOf(std::string_view wholeText);

// Whether `c` is a blank that the library drops at a line's end: space, tab,
// vertical tab, form feed.
bool IsLineBlank(char c);

// The 1-based column of the whole text's offset `offset` on `line`, counted
// in characters as Finding::column is.
std::uint32_t ColumnOf(const RawLine& line, std::uint32_t offset);

// Puts `finding` at `range` of the whole text, which starts on `line`: its
// columns and its range, cut at the line's end.
void PlaceOnLine(Finding& finding, const RawLine& line, ProfileTextRange range);

// What follows the line's first '=' (the one the parse splits at), without
// the blanks around it: a value as written, with any NUL byte and what
// follows it; empty when the line has no '='.
std::string_view WrittenValue(const RawLine& line);

// What the library answers every country for each number contact: per
// contact, the countries that end with an empty number.
std::vector<Finding> EmptyNumbers(const ContactMatrix& matrix);

// "[OfficeBerlin]" and the like: a section named "Office" + a name.
bool IsOfficeSectionName(std::string_view name);

// The entry of one of an office's own keys (Office, Country, Tax), or null.
inline const ProfileEntry* OwnKey(const model::Office& office, OfficeKeyKind kind) {
    return office.read[static_cast<std::size_t>(OfficeOwnKeySlot(kind))];
}

// The value of a read entry as its line writes it, when it starts with a
// quote, and as the library reads it: it drops one pair of matching quotes at
// a value's two ends, and only those.
struct QuotedValue {
    std::string_view written;
    std::string_view read;
    char quote = 0;
};

struct JudgedNumber;

// Findings in the order vexmor check reports them: by line and on a line by
// column, the findings on the profile as a whole last when `wholeProfileLast`;
// where two stand together, in rule order, and then in the order made.
// `rules` holds each finding's rule.
void SortByPlace(std::vector<Finding>& findings, const std::vector<Rule>& rules, bool wholeProfileLast);

// What a rule's check works with: the profile's model, and the findings it
// adds, each placed at the text it is about. One per run of the rules.
class ProfileLinter {
public:
    // With `checked` (one flag per section of the parse), the Section rules
    // look at the sections flagged alone: the sections, offices, web
    // addresses and lines a check is handed are theirs. What a check finds
    // about another section all the same is dropped by the caller (section_memo.cpp).
    explicit ProfileLinter(const model::ProfileModel& model, const std::vector<bool>* checked = nullptr);
    ~ProfileLinter();
    ProfileLinter(const ProfileLinter&) = delete;
    ProfileLinter& operator=(const ProfileLinter&) = delete;
    // Every rule of `scope` (and, for Answers, of Text too), sorted by line and
    // column. Once `stop` is set, between two rules, no further rule runs: what
    // it returns then is partial, for a caller that throws it away.
    std::vector<Finding> Run(RuleScope scope, const std::atomic<bool>* stop = nullptr);
    // The same rules' findings (of those that reach as far as `reach`
    // alone, when given) in rule order and unsorted; each one's rule is
    // appended to `rules`. Once per linter.
    std::vector<Finding> Collect(RuleScope scope, std::optional<RuleReach> reach, std::vector<Rule>& rules,
                                 const std::atomic<bool>* stop = nullptr);

    const model::ProfileModel& Model() const { return model_; }
    const ProfileImage& Image() const { return image_; }

    // A finding of `rule` about the text of `range` in the whole text, at the
    // rule's severity or at `severity`, where what the finding costs decides
    // (a line with no key name that ends a list).
    void AddAt(ProfileTextRange range, Rule rule, std::string message);
    void AddAt(ProfileTextRange range, Rule rule, Severity severity, std::string message) {
        AddAt(range, rule, std::move(message));
        findings_.back().severity = severity;
    }
    // A finding about the profile as a whole, on no line.
    void AddWhole(Rule rule, std::string message) { findings_.push_back(RuleFinding(rule, 0, std::move(message))); }
    // The mend of the finding just added: `text` in place of the text's
    // bytes in `range` (an insertion when it is empty).
    void Fix(ProfileTextRange range, std::string text) {
        findings_.back().fix.push_back(TextEdit{range.offset, range.length, std::move(text)});
    }
    // The mend of a missing office section: the empty section `name` after
    // the last line.
    void FixByAppendingSection(const std::string& name);
    // At an entry's key name, at its value (the key's name on a line without
    // '='), or at a section's header, brackets and all.
    void AtKey(const ProfileEntry& entry, Rule rule, std::string message) {
        AddAt(KeyRange(entry), rule, std::move(message));
    }
    void AtValue(const ProfileEntry& entry, Rule rule, std::string message) {
        AddAt(ValueRange(entry), rule, std::move(message));
    }
    void AtHeader(const ProfileSection& section, Rule rule, std::string message) {
        AddAt(HeaderRange(section), rule, std::move(message));
    }
    // The notes of the numbers that countries end without.
    void AddEmptyNumbers();

    // What a finding at a key, a value or a header marks. A key with no name
    // marks its line.
    ProfileTextRange KeyRange(const ProfileEntry& entry) const;
    ProfileTextRange ValueRange(const ProfileEntry& entry) const {
        return entry.HasValue() && entry.value.length != 0 ? entry.value : KeyRange(entry);
    }
    ProfileTextRange HeaderRange(const ProfileSection& section) const;
    // The range of a view of the whole text, and where it starts.
    ProfileTextRange RangeOf(std::string_view text) const {
        return {OffsetOf(text), static_cast<std::uint32_t>(text.size())};
    }
    std::uint32_t OffsetOf(std::string_view text) const {
        return static_cast<std::uint32_t>(text.data() - image_.WholeText().data());
    }

    std::string_view Name(const ProfileSection& section) const { return image_.Text(section.name); }
    std::string_view Name(const ProfileEntry& entry) const { return image_.Text(entry.name); }
    std::uint32_t Line(const ProfileSection& section) const { return image_.LineOf(section); }
    std::uint32_t Line(const ProfileEntry& entry) const { return image_.LineOf(entry); }
    // The text a keyed read hands out, before ReadString cuts it; empty for a
    // missing entry or one without '='.
    std::string_view Value(const ProfileEntry* entry) const { return model_.Value(entry); }
    static std::string ValueAsRead(std::string_view value) { return std::string(CutLikeReadString(value)); }

    bool IsFirstOfName(const ProfileSection& section) const { return image_.FindSection(Name(section)) == &section; }
    bool IsFirstOfName(const ProfileSection& section, const ProfileEntry& entry) const {
        return image_.FindEntry(section, Name(entry)) == &entry;
    }
    bool IsRead(const ProfileSection& section) const { return model_.RoleOf(section) != model::SectionRole::Unread; }
    // "[name" without its ']' is a key without a value of the section above.
    bool IsBrokenHeader(const ProfileEntry& entry) const { return !entry.HasValue() && Name(entry).starts_with('['); }

    // Whether the rules look at `section` (not null) in this run.
    bool Checks(const ProfileSection* section) const {
        return section != nullptr &&
               (checked_ == nullptr || (*checked_)[static_cast<std::size_t>(section - image_.Sections().data())]);
    }
    // The sections looked at, in file order.
    const std::vector<const ProfileSection*>& Sections() const { return sections_; }
    // The lines of the sections looked at, as RawLines counts them.
    std::vector<RawLine> Lines() const;
    // The offices the library reads, each once: the first listing of a
    // name, whose section there is.
    const std::vector<const model::Office*>& ReadOffices() const { return readOffices_; }
    // The [WebSites] keys whose country lists the library reads, in its
    // order: walked, no repeat, and short enough to be asked for.
    const std::vector<const ProfileEntry*>& ReadWebSites() const { return readWebSites_; }
    // Each country list the library reads that holds something: the groups'
    // of the offices read, then the web addresses', with the name a message
    // gives it (the key, or the web address).
    template <typename OnList>
    void ForEachReadList(OnList onList) const;
    // The earliest number or address that `group` of the office gives, by
    // line; null when it gives none.
    const ProfileEntry* FirstContact(const model::Office& office, int group) const;
    // The office's Country as a keyed read hands it out.
    std::string CountryText(const model::Office& office) const {
        return ValueAsRead(Value(OwnKey(office, OfficeKeyKind::Country)));
    }
    // Each read value that starts with a quote. A value with a NUL byte is
    // left out: nul-byte says what is read of it.
    template <typename OnValue>
    void ForEachQuotedValue(OnValue onValue) const;
    // Each key of `kind` that an office read gives with '=', in office and
    // key order: onEntry(office, entry, its slot).
    template <typename OnEntry>
    void ForEachOfficeEntry(OfficeKeyKind kind, OnEntry onEntry) const;
    // Each toll-free flag an office read gives with '=': onFree(entry, its
    // slot, its number's slot, whether that number is empty).
    template <typename OnFree>
    void ForEachFree(OnFree onFree) const;

    // An office section that no listed office reads, whose name is a slip
    // away from `wanted`: " (did you mean [...]?)", or "".
    std::string SimilarOfficeSection(const std::string& wanted) const;
    // Where in the entry's value as read a ';' that looks like an
    // end-of-line comment stands: at its start or after a blank, in a value
    // not quoted as a whole; npos when none does.
    std::size_t CommentAt(const ProfileEntry& entry) const;
    // 16-bit text without the byte-order mark that would have it read as such.
    bool LooksLikeUtf16WithoutBom() const { return utf16WithoutBom_; }
    // The numbers of the offices read as libphonenumber judges them, judged
    // once for every rule that asks (office_numbers.h).
    const std::vector<JudgedNumber>& JudgedNumbers() const;

private:
    const model::ProfileModel& model_;
    const ProfileImage& image_;
    const std::vector<bool>* checked_;
    std::vector<const ProfileSection*> sections_;
    std::vector<const model::Office*> readOffices_;
    std::vector<const ProfileEntry*> readWebSites_;
    bool utf16WithoutBom_;
    mutable std::unique_ptr<std::vector<JudgedNumber>> judged_;
    std::vector<Finding> findings_;

    std::vector<const model::Office*> ReadOfficesOf(const model::ProfileModel& model) const;
    std::vector<const ProfileEntry*> ReadWebSitesOf(const model::ProfileModel& model) const;
};

// The findings of `rule` on each field of `kind` of the offices read that is
// longer than the record's `limit` keeps.
void AddCutFields(ProfileLinter& lint, OfficeKeyKind kind, std::size_t limit, Rule rule);

template <typename OnValue>
void ProfileLinter::ForEachQuotedValue(OnValue onValue) const {
    for (const ProfileSection* section : sections_) {
        for (const ProfileEntry* entry : model_.ReadEntries(*section)) {
            const std::string_view written = WrittenValue(RawLineAt(image_.WholeText(), entry->name.offset));
            if (written.empty() || written.find('\0') != std::string_view::npos) continue;
            if (!IsProfileQuote(written.front())) continue;
            onValue(*entry, QuotedValue{written, UnquoteProfileValue(written), written.front()});
        }
    }
}

template <typename OnEntry>
void ProfileLinter::ForEachOfficeEntry(OfficeKeyKind kind, OnEntry onEntry) const {
    for (const model::Office* office : readOffices_) {
        for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
            if (kOfficeKeys[static_cast<std::size_t>(slot)].kind != kind) continue;
            const ProfileEntry* entry = office->read[static_cast<std::size_t>(slot)];
            if (entry != nullptr && entry->HasValue()) onEntry(*office, *entry, slot);
        }
    }
}

template <typename OnFree>
void ProfileLinter::ForEachFree(OnFree onFree) const {
    ForEachOfficeEntry(OfficeKeyKind::Free, [&](const model::Office& office, const ProfileEntry& entry, int slot) {
        const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(slot)];
        const int number = ContactKeySlot(key.group, key.item, OfficeKeyKind::Number);
        onFree(entry, slot, number, Value(office.read[static_cast<std::size_t>(number)]).empty());
    });
}

template <typename OnList>
void ProfileLinter::ForEachReadList(OnList onList) const {
    for (const model::Office* office : readOffices_) {
        for (int group = 0; group < kOfficeGroupCount; ++group) {
            const int slot = GroupListSlot(group);
            const ProfileEntry* list = office->read[static_cast<std::size_t>(slot)];
            if (!Value(list).empty()) onList(*list, KeyName(slot), Value(list));
        }
    }
    for (const ProfileEntry* entry : readWebSites_) {
        if (!Value(entry).empty()) onList(*entry, std::string(Name(*entry)), Value(entry));
    }
}

}  // namespace vexmor::tool::lint

#endif
