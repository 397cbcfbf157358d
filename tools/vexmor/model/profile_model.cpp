/*
 * Walks a parsed profile once and answers questions about it from the pointers it kept. The
 * constructor reads the offices, the web sites and the tax entry in turn and fills the lookup
 * tables. RoleOf then tells what a section is, and ValueIsRead, ReadEntries and HandedOut build on
 * it. Sections and entries are told apart by address, so callers must pass those of this model's
 * image, not copies. The contact answers come from the same image but are computed only when asked
 * for.
 */
#include "vexmor/model/profile_model.h"

#include <algorithm>

#include "contacts/profile_names.h"
#include "profile/profile_values.h"
#include "profile/reader/profile_rules.h"
#include "vexmor/text/edit_distance.h"

namespace vexmor::tool::model {
namespace {

using namespace profile_names;

bool IsComment(std::string_view name) {
    return !name.empty() && name.front() == ';';
}

// The walk of a list section as the library's key list gives it: the first
// section of the name (blanks around it count, as for any key list), its
// listed keys up to the first empty name.
ListWalk WalkList(const ProfileImage& image, const char* name) {
    ListWalk walk;
    walk.section = image.FindSection(name);
    if (walk.section == nullptr) return walk;
    for (const ProfileEntry& entry : image.Entries(*walk.section)) {
        if (!entry.HasValue()) {
            // A comment also lacks '=', but it is no forgotten listing, so it is left out of the
            // list.
            if (!IsComment(image.Text(entry.name))) walk.withoutEquals.push_back(&entry);
            continue;
        }
        if (!IsListedKey(image, entry)) continue;
        // The end is tested before the empty name, so only the first empty name becomes the end.
        // With keys A, an empty name, B and another empty name, A is walked, and B and the second
        // empty name land in beyondEnd.
        if (walk.end != nullptr) {
            walk.beyondEnd.push_back(&entry);
        } else if (entry.name.length == 0) {
            walk.end = &entry;
        } else {
            walk.walked.push_back(&entry);
        }
    }
    return walk;
}

// A section as a keyed read finds it: blanks around the name dropped, and
// none for a name longer than a read can ask for.
const ProfileSection* SectionRead(const ProfileImage& image, const std::string& name) {
    // The length is checked on the name as asked for, before its blanks are dropped.
    if (!FitsProfileFunctions(name.c_str())) return nullptr;
    return image.FindSection(TrimProfileBlanks(name));
}

// The name must go on after the prefix, and the list section is excluded by name because it starts
// with the same letters.
bool IsOfficeSectionName(std::string_view name) {
    const std::string_view prefix = kOfficeSectionPrefix;
    return name.size() > prefix.size() && ProfileNamesEqual(name.substr(0, prefix.size()), prefix) &&
           !ProfileNamesEqual(name, kOfficesSection);
}

// Folding with Lower lets WhyUnread look a name up whatever its letter case, provided it folds its
// own side too.
std::unordered_set<std::string> FoldedNames(const ProfileImage& image,
                                            const std::vector<const ProfileEntry*>& entries) {
    std::unordered_set<std::string> names;
    for (const ProfileEntry* entry : entries) names.insert(Lower(image.Text(entry->name)));
    return names;
}

}  // namespace

// The model shares ownership of the image, so the entry and section pointers gathered here stay
// valid as long as the model lives.
ProfileModel::ProfileModel(std::shared_ptr<const ProfileImage> image) : image_(std::move(image)) {
    const ProfileImage& text = *image_;
    offices_ = WalkList(text, kOfficesSection);
    // Reserved whole: the offices point at each other and are pointed at.
    readOffices_.reserve(offices_.walked.size());
    for (const ProfileEntry* listing : offices_.walked) {
        Office& office = readOffices_.emplace_back();
        office.name = text.Text(listing->name);
        office.listing = listing;
        // The first listing keeps the name. With X, Y and x listed, the third is still read as an
        // office, but its `first` points at X and a lookup of either spelling finds X.
        const auto [earlier, fresh] = officeOfName_.try_emplace(Lower(office.name), &office);
        if (!fresh) office.first = earlier->second;
        ReadOffice(office);
        // This must follow ReadOffice, which sets the section. Repeats read the same section, and
        // try_emplace leaves it with the earliest office.
        if (office.section != nullptr) officeOfSection_.try_emplace(office.section, &office);
        officeOfListing_.emplace(listing, &office);
        if (office.sectionNameTooLong) tooLongNames_.insert(Lower(office.name));
    }
    beyondEndNames_ = FoldedNames(text, offices_.beyondEnd);
    withoutEqualsNames_ = FoldedNames(text, offices_.withoutEquals);

    webSites_ = WalkList(text, kWebSitesSection);
    if (const ProfileSection* section = SectionRead(text, kWebSitesSection)) {
        for (const ProfileEntry* key : webSites_.walked) {
            const bool fits = FitsProfileFunctions(std::string(text.Text(key->name)).c_str());
            // A key too long to ask for still gets its element, with a null list, so webSiteKeys_
            // matches the walk one for one. Two keys of the same name both get the first entry as
            // their list.
            webSiteKeys_.push_back(WebSiteKey{key, fits ? text.FindEntry(*section, text.Text(key->name)) : nullptr});
            if (webSiteKeys_.back().list != nullptr) webSiteLists_.insert(webSiteKeys_.back().list);
        }
    }

    sales_ = SectionRead(text, kSalesSection);
    if (sales_ != nullptr) tax_ = text.FindEntry(*sales_, kTaxRatesKey);
}

// Fills in the section, the entry of each key and the country. When no section is found it stops
// early, leaving the entries and the country null.
void ProfileModel::ReadOffice(Office& office) const {
    const ProfileImage& text = *image_;
    office.sectionName = std::string(kOfficeSectionPrefix) + std::string(office.name);
    office.sectionNameTooLong = !FitsProfileFunctions(office.sectionName.c_str());
    office.section = SectionRead(text, office.sectionName);
    if (office.section == nullptr) return;
    // Each key reads its first line, in any letter case, as a keyed read
    // finds it: one pass over the section's lines, not a lookup per key.
    int expected = 0;
    for (const ProfileEntry& entry : text.Entries(*office.section)) {
        // The slot after the last one found is passed on as the expected one, which suits keys
        // written in table order. Lines that name no key leave it as it was.
        const int slot = OfficeKeySlot(text.Text(entry.name), expected);
        if (slot < 0) continue;
        expected = slot + 1;
        const ProfileEntry*& read = office.read[static_cast<std::size_t>(slot)];
        // Only the first line of a key counts, even if it has no '=': a later line with a value
        // does not replace it.
        if (read == nullptr) read = &entry;
    }
    const ProfileEntry* country = office.read[static_cast<std::size_t>(OfficeOwnKeySlot(OfficeKeyKind::Country))];
    // A missing Country entry reads as empty text here, so it needs no test of its own.
    office.country = FindCountryByText(std::string(ValueAsRead(country)).c_str());
}

const Office* ProfileModel::OfficeListed(std::string_view name) const {
    const auto found = officeOfName_.find(Lower(name));
    return found == officeOfName_.end() ? nullptr : found->second;
}

// The first office that reads the section is returned, even when several listings repeat its name.
const Office* ProfileModel::OfficeReadFrom(const ProfileSection& section) const {
    const auto found = officeOfSection_.find(&section);
    return found == officeOfSection_.end() ? nullptr : found->second;
}

const Office* ProfileModel::OfficeOfListing(const ProfileEntry& listing) const {
    const auto found = officeOfListing_.find(&listing);
    return found == officeOfListing_.end() ? nullptr : found->second;
}

// Tests the causes in a fixed order and reports the first that holds: those seen in the section's
// own header come before those of the list. The section's name must start with the office prefix,
// since substr throws when the name is shorter than it.
UnreadOffice ProfileModel::WhyUnread(const ProfileSection& section) const {
    const ProfileImage& text = *image_;
    const std::string_view name = text.Text(section.name);
    if (OfficeReadFrom(section) != nullptr) return UnreadOffice::Read;
    if (text.FindSection(name) != &section) return UnreadOffice::NotFirstOfName;
    const std::string_view office = name.substr(std::string_view(kOfficeSectionPrefix).size());
    if (office.ends_with(']')) return UnreadOffice::ExtraBracket;
    if (!office.empty() && IsProfileBlank(office.front())) return UnreadOffice::BlankAfterPrefix;
    // Without an [Offices] section the name sets below are all empty, and the answer would wrongly
    // be NotListed.
    if (offices_.section == nullptr) return UnreadOffice::NoOfficesSection;
    const std::string folded = Lower(office);
    // This set is filled from walked listings alone, so a name in it is listed properly and only
    // its length stands in the way.
    if (tooLongNames_.contains(folded)) return UnreadOffice::NameTooLong;
    if (beyondEndNames_.contains(folded)) return UnreadOffice::ListedBeyondEnd;
    if (withoutEqualsNames_.contains(folded)) return UnreadOffice::ListedWithoutEquals;
    return UnreadOffice::NotListed;
}

// Comparing addresses makes a later section of the same name Unread. The list sections are tested
// first, so an office listed as "s", whose section name would be "Offices", does not turn
// [Offices] into an office's section.
SectionRole ProfileModel::RoleOf(const ProfileSection& section) const {
    if (&section == offices_.section) return SectionRole::Offices;
    if (&section == webSites_.section) return SectionRole::WebSites;
    if (&section == sales_) return SectionRole::SalesInformation;
    const std::string_view name = image_->Text(section.name);
    if (IsOfficeSectionName(name) && OfficeReadFrom(section) != nullptr) return SectionRole::Office;
    return SectionRole::Unread;
}

bool ProfileModel::ValueIsRead(const ProfileSection& section, const ProfileEntry& entry) const {
    if (!entry.HasValue()) return false;
    switch (RoleOf(section)) {
        case SectionRole::Office: {
            const int slot = OfficeKeySlot(image_->Text(entry.name));
            // The role guarantees that an office is found here. Comparing the entry's address
            // rules out a second line of the same key.
            return slot >= 0 && OfficeReadFrom(section)->read[static_cast<std::size_t>(slot)] == &entry;
        }
        case SectionRole::WebSites: return webSiteLists_.contains(&entry);
        case SectionRole::SalesInformation: return &entry == tax_;
        case SectionRole::Unread:
        case SectionRole::Offices: return false;
    }
    return false;
}

std::vector<const ProfileEntry*> ProfileModel::ReadEntries(const ProfileSection& section) const {
    std::vector<const ProfileEntry*> read;
    switch (RoleOf(section)) {
        case SectionRole::Office:
            for (const ProfileEntry* entry : OfficeReadFrom(section)->read) {
                if (entry != nullptr && entry->HasValue()) read.push_back(entry);
            }
            // The array is in key order, so the entries have to be sorted back.
            std::sort(read.begin(), read.end());  // one section's entries stand in file order
            break;
        case SectionRole::WebSites:
            // The set has no order of its own, so the section's entries are walked and tested
            // against it.
            for (const ProfileEntry& entry : image_->Entries(section)) {
                if (entry.HasValue() && webSiteLists_.contains(&entry)) read.push_back(&entry);
            }
            break;
        case SectionRole::SalesInformation:
            if (tax_ != nullptr && tax_->HasValue()) read.push_back(tax_);
            break;
        case SectionRole::Unread:
        case SectionRole::Offices: break;
    }
    return read;
}

std::optional<ProfileTextRange> ProfileModel::HandedOut(const ProfileSection& section,
                                                        const ProfileEntry& entry) const {
    if (!ValueIsRead(section, entry)) return std::nullopt;
    switch (RoleOf(section)) {
        // For a web site the key is the address that is handed out; its value is a country list,
        // which is parsed.
        case SectionRole::WebSites: return entry.name;
        case SectionRole::SalesInformation: return entry.value;
        case SectionRole::Office: break;
        case SectionRole::Unread:
        case SectionRole::Offices: return std::nullopt;
    }
    // ValueIsRead has already found a slot for this entry, so the index cannot be negative here.
    switch (kOfficeKeys[static_cast<std::size_t>(OfficeKeySlot(image_->Text(entry.name)))].kind) {
        case OfficeKeyKind::OfficeName:
        case OfficeKeyKind::Number:
        case OfficeKeyKind::Address: return entry.value;
        case OfficeKeyKind::Country:
        case OfficeKeyKind::Tax:
        case OfficeKeyKind::Countries:
        case OfficeKeyKind::Free: return std::nullopt;
    }
    return std::nullopt;
}

std::string_view ProfileModel::Value(const ProfileEntry* entry) const {
    return entry == nullptr ? std::string_view() : image_->Value(*entry);
}

std::string_view ProfileModel::ValueAsRead(const ProfileEntry* entry) const {
    return CutLikeReadString(Value(entry));
}

// Two cuts apply in turn: for a field of 40 bytes, a value of 300 is cut to 259 and then to 40. A
// shorter text passes unchanged.
std::string_view ProfileModel::RecordText(const ProfileEntry* entry, std::size_t fieldBytes) const {
    return ValueAsRead(entry).substr(0, fieldBytes);
}

// The matrix is kept in a mutable member and built under an empty profile name; use AnswersFor
// where a name is to be shown. The reference is valid as long as the model.
const ContactMatrix& ProfileModel::Answers() const {
    if (!answers_) answers_ = BuildContactMatrix("", image_);
    return *answers_;
}

ContactMatrix ProfileModel::AnswersFor(const std::string& profileName,
                                       std::span<const CountryInfo* const> countries) const {
    // An empty list means every country, not none. The matrix is built anew on each call and not
    // kept.
    return countries.empty() ? BuildContactMatrix(profileName, image_)
                             : BuildContactMatrix(profileName, image_, countries);
}

CountryAnswer ProfileModel::AnswerFor(const CountryInfo& country) const {
    const CountryInfo* const countries[] = {&country};
    // One country is asked for, so the first answer is the one wanted.
    return AnswerCountries(image_, countries).front();
}

std::shared_ptr<const ProfileModel> BuildProfileModel(std::shared_ptr<const ProfileImage> image) {
    return std::make_shared<const ProfileModel>(std::move(image));
}

}  // namespace vexmor::tool::model

namespace vexmor::tool::model {

std::shared_ptr<const ProfileModel> ModelOfBytes(std::string_view fileBytes) {
    return BuildProfileModel(std::make_shared<const ProfileImage>(ProfileImage::FromBytes(fileBytes)));
}

}  // namespace vexmor::tool::model
