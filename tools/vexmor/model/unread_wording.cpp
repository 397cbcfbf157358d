/*
 * Puts into words why an office section, or a line of [Offices], is not read. The model has
 * already worked out the causes; the code here only picks the text for each. Both functions return
 * an empty text when the section or line is in fact read, and otherwise a clause without a capital
 * or full stop.
 */
#include "vexmor/model/unread_wording.h"

#include <algorithm>

#include "contacts/profile_names.h"

namespace vexmor::tool::model {
namespace {

using namespace profile_names;

std::string Bracketed(std::string_view section) {
    return "[" + std::string(section) + "]";
}

// Compares addresses, not names, so a repeated name is judged by its own line.
bool Holds(const std::vector<const ProfileEntry*>& entries, const ProfileEntry& entry) {
    return std::find(entries.begin(), entries.end(), &entry) != entries.end();
}

}  // namespace

std::string WhyUnreadText(const ProfileModel& model, const ProfileSection& section) {
    const std::string_view name = model.Image().Text(section.name);
    // The section's name must start with the office prefix, as WhyUnread also requires.
    const std::string office(name.substr(std::string_view(kOfficeSectionPrefix).size()));
    switch (model.WhyUnread(section)) {
        case UnreadOffice::Read: return {};
        case UnreadOffice::NotFirstOfName:
            return "an earlier section [" + std::string(name) + "] is read instead, and nothing is merged";
        case UnreadOffice::ExtraBracket: {
            // All the closing brackets at the end are dropped, not just one: the name "OfficeX]"
            // leads to the advice to write [OfficeX].
            std::string meant(name);
            while (meant.ends_with(']')) meant.pop_back();
            return "its header has a ']' too many, and a section name runs to the last ']' of its line: write [" +
                   meant + "]";
        }
        case UnreadOffice::BlankAfterPrefix:
            return "an office name stands right after \"" + std::string(kOfficeSectionPrefix) +
                   "\": " + Bracketed(kOfficesSection) + " drops the blanks around its key names";
        case UnreadOffice::NoOfficesSection:
            return "there is no " + Bracketed(kOfficesSection) + " section to list office " + office;
        case UnreadOffice::ListedBeyondEnd:
            return Bracketed(kOfficesSection) + " lists " + office + " only after a line with no key name";
        case UnreadOffice::ListedWithoutEquals:
            return Bracketed(kOfficesSection) + " names " + office + " on a line without '='";
        case UnreadOffice::NotListed:
            return Bracketed(kOfficesSection) + " does not list " + office + " (add " + office + "= there)";
        case UnreadOffice::NameTooLong:
            return "its name is longer than the " + std::to_string(kLongestProfileName) + " bytes any read can ask for";
    }
    // Every enumerator returns above; this covers a value outside them.
    return {};
}

std::string WhyListingUnreadText(const ProfileModel& model, const ProfileSection& section, const ProfileEntry& entry) {
    const ListWalk& walk = model.OfficesWalk();
    // Expects an entry of a section named [Offices], since any section other than the walked one
    // is called a later one.
    if (&section != walk.section) {
        return "only the first " + Bracketed(kOfficesSection) + " section is read, and this is a later one";
    }
    if (model.OfficeOfListing(entry) != nullptr) return {};
    if (Holds(walk.beyondEnd, entry)) return "it is listed after a line with no key name, where the walk ends";
    // The walk sorted each line into at most one of its lists, so these tests do not overlap.
    if (Holds(walk.withoutEquals, entry))
        return "its line has no '=', so " + Bracketed(kOfficesSection) + " does not list it";
    if (&entry == walk.end)
        return "a line with no key name names no office: the walk of " + Bracketed(kOfficesSection) + " ends here";
    // The walk drops comments without recording them, so a line found nowhere above is taken for
    // one.
    return "it is a comment";
}

}  // namespace vexmor::tool::model
