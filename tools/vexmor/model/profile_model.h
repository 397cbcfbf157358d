// One profile as the library reads it, walked once: the [Offices] walk and
// each office it reads with the entry each key reads, the [WebSites] walk, the
// tax text, what each section is to the library, and (on first use) the
// library's own answers for every country. Every part of the tool that says
// what a profile gives reads it here: the checks, the matrix and diff, and
// each feature of the language server. None walks the profile itself.
#ifndef VEXMOR_TOOLS_MODEL_PROFILE_MODEL_H
#define VEXMOR_TOOLS_MODEL_PROFILE_MODEL_H

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "contacts/office_keys.h"
#include "country/country_table.h"
#include "profile/reader/profile_image.h"
#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/matrix/country_answers.h"

namespace vexmor::tool::model {

// A section that the library walks key by key, as its key list gives them:
// [Offices] and [WebSites]. Only the first section of the name is walked.
struct ListWalk {
    const ProfileSection* section = nullptr;         // null when the profile has none
    std::vector<const ProfileEntry*> walked;         // listed keys up to the first empty name
    const ProfileEntry* end = nullptr;               // that empty name, where the walk ends
    std::vector<const ProfileEntry*> beyondEnd;      // listed after it: never walked
    std::vector<const ProfileEntry*> withoutEquals;  // lines without '=': never listed
};

// An office that the [Offices] walk reads, one per walked listing.
struct Office {
    std::string_view name;                  // as [Offices] lists it
    const ProfileEntry* listing = nullptr;  // its key in [Offices]
    const Office* first = nullptr;          // an earlier listing of the same name, or null
    std::string sectionName;                // "Office" + name
    // The section read: null when there is none, or when its name is longer
    // than any read can ask for; then the office contributes nothing.
    const ProfileSection* section = nullptr;
    bool sectionNameTooLong = false;
    std::array<const ProfileEntry*, kOfficeKeyCount> read{};  // the entry each key reads, or null
    const CountryInfo* country = nullptr;  // null: its Country names none, and it contributes nothing

    bool IsRepeat() const { return first != nullptr; }
};

// A key of [WebSites] that the walk reaches: the web address, and the entry
// whose value the library reads as its country list (the first of its name).
struct WebSiteKey {
    const ProfileEntry* key = nullptr;
    const ProfileEntry* list = nullptr;  // null when the address is too long for any read to ask for
};

// What a section is to the library.
enum class SectionRole {
    Unread,            // nothing reads it
    Offices,           // the first [Offices]: its keys name the offices
    Office,            // the section of an office that the walk reads
    WebSites,          // the first [WebSites]
    SalesInformation,  // the first [SalesInformation]
};

// Why the library reads no office from a section named "Office" + a name.
enum class UnreadOffice {
    Read,                 // it does read one
    NotFirstOfName,       // an earlier section of the same name is read instead
    ExtraBracket,         // "[OfficeX]]": the name runs to the last ']'
    BlankAfterPrefix,     // "[Office X]": [Offices] drops the blanks around its keys
    NoOfficesSection,     // there is no [Offices] to list it
    ListedBeyondEnd,      // listed only after the empty name that ends the walk
    ListedWithoutEquals,  // named on a line without '='
    NotListed,            // [Offices] does not name it
    NameTooLong,          // listed, but "Office" + the name is longer than any read can ask for
};

class ProfileModel {
public:
    // Walks `image` (not null) as the library does. Throws std::bad_alloc.
    explicit ProfileModel(std::shared_ptr<const ProfileImage> image);

    const ProfileImage& Image() const { return *image_; }
    const std::shared_ptr<const ProfileImage>& SharedImage() const { return image_; }

    const ListWalk& OfficesWalk() const { return offices_; }
    // Every walked listing's office, in the order the library reads them.
    const std::vector<Office>& Offices() const { return readOffices_; }
    // The office of the first walked listing of `name` (letter case aside).
    const Office* OfficeListed(std::string_view name) const;
    // The office the library reads from `section`, or null.
    const Office* OfficeReadFrom(const ProfileSection& section) const;
    // The office that the walk reads for `listing` (a key of [Offices]), or
    // null when the walk never reaches it.
    const Office* OfficeOfListing(const ProfileEntry& listing) const;
    // Why it reads none from `section` (a section named "Office" + a name).
    UnreadOffice WhyUnread(const ProfileSection& section) const;

    const ListWalk& WebSitesWalk() const { return webSites_; }
    // The walked keys of [WebSites], in the order the library tries them.
    const std::vector<WebSiteKey>& WebSiteKeys() const { return webSiteKeys_; }
    // The [SalesInformation] section read, and its TaxRates entry; null when absent.
    const ProfileSection* SalesSection() const { return sales_; }
    const ProfileEntry* TaxEntry() const { return tax_; }

    SectionRole RoleOf(const ProfileSection& section) const;
    // Whether the library reads the entry's value: an office key's first
    // entry in a section it reads, a walked web address's country list, the
    // tax text; not the values [Offices] lists. And the text of it that hosts
    // get as it stands: an office's name, numbers and addresses, the tax text,
    // a web address (the key itself); none for what is parsed or not read.
    bool ValueIsRead(const ProfileSection& section, const ProfileEntry& entry) const;
    std::optional<ProfileTextRange> HandedOut(const ProfileSection& section, const ProfileEntry& entry) const;
    // The section's entries whose values the library reads (ValueIsRead), in
    // file order: a walk of a big profile asks once per section, not per line.
    std::vector<const ProfileEntry*> ReadEntries(const ProfileSection& section) const;

    // What a keyed read hands out for an entry: its value cut to the 259
    // bytes ReadString keeps; empty for no entry or one without '='. And the
    // same cut again to what a record's field of `fieldBytes` bytes keeps.
    std::string_view ValueAsRead(const ProfileEntry* entry) const;
    std::string_view RecordText(const ProfileEntry* entry, std::size_t fieldBytes) const;
    // The value as written, before the cut; empty likewise.
    std::string_view Value(const ProfileEntry* entry) const;

    // The library's own answers for every country, made on first use. Not
    // safe to ask from two threads at once.
    const ContactMatrix& Answers() const;
    // The same for `countries` (every country when none are given), named
    // `profileName` in what is rendered of them; and one country's answer.
    ContactMatrix AnswersFor(const std::string& profileName, std::span<const CountryInfo* const> countries) const;
    CountryAnswer AnswerFor(const CountryInfo& country) const;

private:
    void ReadOffice(Office& office) const;

    std::shared_ptr<const ProfileImage> image_;
    ListWalk offices_;
    std::vector<Office> readOffices_;
    // Lookups over the walk, so that no question costs a pass over it: the
    // first office of each folded name and of each section, and the folded
    // names listed beyond the end, on lines without '=' and too long to read.
    std::unordered_map<std::string, const Office*> officeOfName_;
    std::unordered_map<const ProfileSection*, const Office*> officeOfSection_;
    std::unordered_map<const ProfileEntry*, const Office*> officeOfListing_;
    std::unordered_set<std::string> beyondEndNames_;
    std::unordered_set<std::string> withoutEqualsNames_;
    std::unordered_set<std::string> tooLongNames_;
    std::unordered_set<const ProfileEntry*> webSiteLists_;  // the entries read as country lists
    ListWalk webSites_;
    std::vector<WebSiteKey> webSiteKeys_;
    const ProfileSection* sales_ = nullptr;
    const ProfileEntry* tax_ = nullptr;
    mutable std::optional<ContactMatrix> answers_;
};

// The model of `image`, shared by whatever reads it; of a file's bytes, parsed
// as the library parses a file.
std::shared_ptr<const ProfileModel> BuildProfileModel(std::shared_ptr<const ProfileImage> image);
std::shared_ptr<const ProfileModel> ModelOfBytes(std::string_view fileBytes);

}  // namespace vexmor::tool::model

#endif
