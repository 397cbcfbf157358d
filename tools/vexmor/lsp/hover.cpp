// Hover: what the library makes of the name, key or list entry under the cursor.
#include <string>

#include "contacts/office_keys.h"
#include "contacts/profile_names.h"
#include "country/country_table.h"
#include "profile/profile_values.h"
#include "profile/token_list.h"
#include "vexmor/lsp/features.h"
#include "vexmor/lsp/office_facts.h"
#include "vexmor/lsp/profile_places.h"
#include "vexmor/model/office_answers.h"
#include "vexmor/model/unread_wording.h"
#include "vexmor/text/contact_names.h"
#include "vexmor/text/country_wording.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool::lsp {
namespace {

using namespace profile_names;

constexpr std::size_t kNamesShown = 8;

std::string Bold(std::string_view text) {
    return "**" + MarkdownText(text) + "**";
}

// A matrix cell as a line of a hover.
std::string CellLine(const std::string& what, const MatrixCell& cell) {
    std::string line = "- " + what + ": ";
    if (cell.text.empty()) {
        line += "(none)";
    } else {
        line += MarkdownText(cell.dialPrefix + cell.text);
        if (cell.tollFree) line += " (toll-free)";
    }
    if (cell.kind != CellKind::Empty) {
        line += " — " +
                (cell.kind == CellKind::Builtin
                     ? std::string("the built-in office")
                     : MarkdownText(cell.office.empty() ? "(office without a name)" : cell.office)) +
                " (" + CountryName(cell.officeCountry) + "), " + (cell.local ? "local" : "from abroad");
    }
    return line + '\n';
}

std::string ContactName(std::size_t column) {
    const std::size_t contact = column % kContactsPerService;
    return IsAddressColumn(column) ? AddressName() : std::string(NumberName(contact));
}

Json HoverAnswer(const Analysis& analysis, const Place& place, const std::string& text) {
    return {{"contents", {{"kind", "markdown"}, {"value", text}}}, {"range", analysis.RangeOf(place.begin, place.end)}};
}

// An office the library reads: its name and country, the countries each
// group lists, and those whose answers take an entry from it.
std::string ReadOfficeHover(const Analysis& analysis, const model::Office& office) {
    const model::ProfileModel& profile = analysis.Model();
    std::string text = "Office " + Bold(office.name);
    if (office.section == nullptr) {
        return text + "\n\n" +
               (office.sectionNameTooLong
                    ? "Its section's name is longer than the " + std::to_string(kLongestProfileName) +
                          " bytes any read can ask for: the office contributes nothing."
                    : "There is no section [" + MarkdownText(office.sectionName) +
                          "]: the office contributes nothing.");
    }
    const std::string_view name =
        profile.ValueAsRead(office.read[static_cast<std::size_t>(OfficeOwnKeySlot(OfficeKeyKind::OfficeName))]);
    if (!name.empty()) text += ": " + MarkdownText(name);
    if (office.country == nullptr) return text + ", in no country of the table: it contributes nothing.";
    text += ", in " + CountryLabel(office.country->id) + "\n\n";
    for (int group = 0; group < kOfficeGroupCount; ++group) {
        const int slot = GroupListSlot(group);
        const std::vector<std::uint16_t> ids =
            ListedCountryIds(profile.ValueAsRead(office.read[static_cast<std::size_t>(slot)]));
        text += "- " + std::string(kOfficeKeys[static_cast<std::size_t>(slot)].Name()) + ": " +
                CountryNames(ids, kNamesShown) + '\n';
    }
    const int anyKey = OfficeOwnKeySlot(OfficeKeyKind::OfficeName);
    return text + "\nCountries that take an entry from this office: " +
           CountryNames(model::CountriesServedBy(profile, office, anyKey), kNamesShown);
}

// An office that no listing the library walks reads: why, and nothing it serves.
std::string UnreadOfficeHover(std::string_view office, const std::string& why) {
    return "Office " + Bold(office) + "\n\nThe library never reads it: " + MarkdownText(why) +
           ". No country is served by it.";
}

// The office an [Offices] key lists.
std::string ListingHover(const Analysis& analysis, const Place& place) {
    const model::ProfileModel& profile = analysis.Model();
    const std::string_view name = analysis.Image().Text(place.entry->name);
    if (const model::Office* office = profile.OfficeOfListing(*place.entry)) {
        if (office->IsRepeat()) {
            return "Office " + Bold(name) + "\n\nListed again: the office is read twice, which adds nothing.";
        }
        return ReadOfficeHover(analysis, *office);
    }
    return UnreadOfficeHover(name, model::WhyListingUnreadText(profile, *place.section, *place.entry));
}

// The office of a section's header.
std::string OfficeSectionHover(const Analysis& analysis, const ProfileSection& section, std::string_view office) {
    const model::ProfileModel& profile = analysis.Model();
    if (const model::Office* read = profile.OfficeReadFrom(section)) return ReadOfficeHover(analysis, *read);
    return UnreadOfficeHover(office, model::WhyUnreadText(profile, section));
}

std::string SectionHover(const Analysis& analysis, std::string_view name) {
    if (IsOfficesSection(name)) {
        return Bold("[Offices]") +
               ": one key per office, in the order the library consults them; the values are "
               "not read.";
    }
    if (IsWebSitesSection(name)) {
        return Bold("[WebSites]") +
               ": web addresses, each with the countries it serves (0: every country); the "
               "first key in file order that covers a country wins.";
    }
    if (ProfileNamesEqual(name, kSalesSection)) return Bold("[SalesInformation]") + ": TaxRates, the tax text.";
    (void)analysis;
    return {};
}

std::string CountryHover(const Analysis& analysis, const Place& place) {
    const ProfileImage& image = analysis.Image();
    const std::string_view token = image.WholeText().substr(place.begin, place.end - place.begin);
    if (token == "0") return Bold("0") + ": every country";
    const std::uint32_t id = TokenIdentifier(token);
    const CountryInfo* country = id == 0 ? nullptr : FindCountryById(id);
    if (country == nullptr || country->id != id) return {};
    std::string text = Bold(std::to_string(id) + " " + CountryName(id)) + "\n\n";
    const MatrixRow& row = analysis.Matrix().rows[static_cast<std::size_t>(id - kFirstCountryId)];
    if (IsWebSitesSection(image.Text(place.section->name))) {
        return text + "Web site under this text: " + MarkdownText(row.webSite) +
               (row.defaultWebSite ? " (the default: no key covers it)" : "");
    }
    const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(OfficeKeySlot(image.Text(place.entry->name)))];
    const std::size_t service = static_cast<std::size_t>(key.group / kGroupsPerService);
    text += std::string(ServiceName(service)) + ", as this text answers it:\n\n";
    for (std::size_t contact = 0; contact < kContactsPerService; ++contact) {
        const std::size_t column = service * kContactsPerService + contact;
        text += CellLine(ContactName(column), row.cells[column]);
    }
    return text;
}

std::string KeyHover(const Analysis& analysis, const Place& place) {
    const ProfileImage& image = analysis.Image();
    const int slot = OfficeKeySlot(image.Text(place.entry->name));
    if (slot < 0) return {};
    const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(slot)];
    std::string text = Bold(key.Name()) + ": " + KeyMeaning(key) + "\n\n";
    const model::Office* office = analysis.Model().OfficeReadFrom(*place.section);
    if (office == nullptr) return text + "The library reads no office from this section.";
    if (office->read[static_cast<std::size_t>(slot)] != place.entry) {
        return text + "This line is not read: an earlier line of the same key wins.";
    }
    const std::vector<std::uint16_t> served = model::CountriesServedBy(analysis.Model(), *office, slot);
    const char* what = key.group < 0                          ? "Countries that take an entry from this office: "
                       : key.kind == OfficeKeyKind::Countries ? "Countries that take a contact from this group: "
                                                              : "Countries that take their entry from this office: ";
    return text + what + CountryNames(served, kNamesShown);
}

std::string WebSiteHover(const Analysis& analysis, const Place& place) {
    const ProfileImage& image = analysis.Image();
    const std::string_view address = image.Text(place.entry->name);
    if (!analysis.Model().ValueIsRead(*place.section, *place.entry)) {
        return Bold(address) + "\n\nThe library never reads this line's countries: no country gets it from here.";
    }
    const ListedCountries listed(CutLikeReadString(image.Value(*place.entry)), kListSeparator);
    std::vector<std::uint16_t> countries;
    for (const MatrixRow& row : analysis.Matrix().rows) {
        if (!row.defaultWebSite && row.webSite == address && listed.Holds(row.country))
            countries.push_back(row.country);
    }
    return Bold(address) + "\n\nCountries that get this address: " + CountryNames(countries, kNamesShown);
}

}  // namespace

std::string MarkdownText(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Only what would start emphasis, code, a link or markup where the
        // text stands (never at a line's start).
        if (std::string_view("\\`*_[]<>").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

Json Hover(const Analysis& analysis, Position position) {
    const ProfileImage& image = analysis.Image();
    const Place place = PlaceAt(image, analysis.Lines(), analysis.OffsetAt(position));
    if (place.kind == Place::Kind::None) return nullptr;
    const std::string_view sectionName = image.Text(place.section->name);
    std::string text;
    if (place.kind == Place::Kind::Header) {
        const std::string_view office = OfficeOfSection(sectionName);
        text =
            office.empty() ? SectionHover(analysis, sectionName) : OfficeSectionHover(analysis, *place.section, office);
    } else if (place.kind == Place::Kind::Key && IsOfficesSection(sectionName)) {
        text = ListingHover(analysis, place);
    } else if (place.kind == Place::Kind::Value && place.listEntry) {
        text = CountryHover(analysis, place);
    } else if (IsWebSitesSection(sectionName)) {
        text = WebSiteHover(analysis, place);
    } else if (place.kind == Place::Kind::Key && !OfficeOfSection(sectionName).empty()) {
        text = KeyHover(analysis, place);
    }
    if (text.empty()) return nullptr;
    return HoverAnswer(analysis, place, text);
}

}  // namespace vexmor::tool::lsp
