// Between an office's listing in [Offices] and its section: definition,
// references and rename.
#include <algorithm>

#include "contacts/profile_names.h"
#include "vexmor/lsp/features.h"
#include "vexmor/lsp/office_facts.h"
#include "vexmor/lsp/profile_places.h"

namespace vexmor::tool::lsp {
namespace {

using namespace profile_names;

// The office named where the cursor stands: a key of [Offices], or the name
// in an office section's header, with the name's [begin, end).
struct OfficeAt {
    std::string name;
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::optional<OfficeAt> OfficeAtPosition(const Analysis& analysis, Position position) {
    const ProfileImage& image = analysis.Image();
    const Place place = PlaceAt(image, analysis.Lines(), analysis.OffsetAt(position));
    const std::string_view sectionName = image.Text(place.section->name);
    if (place.kind == Place::Kind::Key && IsOfficesSection(sectionName) && place.end > place.begin) {
        return OfficeAt{std::string(image.Text(place.entry->name)), place.begin, place.end};
    }
    if (place.kind == Place::Kind::Header && !OfficeOfSection(sectionName).empty()) {
        const ListToken name = OfficeNameInHeader(*place.section);
        return OfficeAt{std::string(OfficeOfSection(sectionName)), name.begin, name.end};
    }
    return std::nullopt;
}

Json Location(const Analysis& analysis, const std::string& uri, std::size_t begin, std::size_t end) {
    return {{"uri", uri}, {"range", analysis.RangeOf(begin, end)}};
}

Json HeaderLocation(const Analysis& analysis, const std::string& uri, const ProfileSection& section) {
    const ListToken name = OfficeNameInHeader(section);
    return Location(analysis, uri, name.begin, name.end);
}

Json ListingLocation(const Analysis& analysis, const std::string& uri, const ProfileEntry& entry) {
    return Location(analysis, uri, entry.name.offset, entry.name.offset + entry.name.length);
}

// Why `name` cannot be an office's key in [Offices] and its section's name, or "".
std::string NameProblem(std::string_view name) {
    if (name.empty()) return "an office needs a name";
    if (name.find_first_of("\r\n") != std::string_view::npos) return "a name cannot hold a line break";
    if (name.find('=') != std::string_view::npos) return "a key's name ends at its '=': the name cannot hold one";
    if (name.find(']') != std::string_view::npos) return "a section's name ends at its ']': the name cannot hold one";
    if (name.front() == ';') return "a line that starts with ';' is a comment";
    if (name.front() == '[') return "a line that starts with '[' is a section header";
    if (name.front() == ' ' || name.front() == '\t' || name.back() == ' ' || name.back() == '\t') {
        return "the library drops blanks at a name's ends";
    }
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return "a name cannot hold control characters or a NUL byte";
    }
    return {};
}

}  // namespace

Json Definition(const Analysis& analysis, Position position, const std::string& uri) {
    const std::optional<OfficeAt> office = OfficeAtPosition(analysis, position);
    if (!office) return nullptr;
    const ProfileImage& image = analysis.Image();
    const Place place = PlaceAt(image, analysis.Lines(), analysis.OffsetAt(position));
    if (place.kind == Place::Kind::Key) {
        const ProfileSection* section = image.FindSection(std::string(kOfficeSectionPrefix) + office->name);
        if (section == nullptr) return nullptr;
        return HeaderLocation(analysis, uri, *section);
    }
    Json locations = Json::array();
    for (const ProfileEntry* listing : OfficeListings(image, office->name)) {
        locations.push_back(ListingLocation(analysis, uri, *listing));
    }
    return locations.empty() ? Json(nullptr) : locations;
}

Json References(const Analysis& analysis, Position position, bool includeDeclaration, const std::string& uri) {
    const std::optional<OfficeAt> office = OfficeAtPosition(analysis, position);
    if (!office) return nullptr;
    const ProfileImage& image = analysis.Image();
    Json locations = Json::array();
    for (const ProfileEntry* listing : OfficeListings(image, office->name)) {
        locations.push_back(ListingLocation(analysis, uri, *listing));
    }
    if (includeDeclaration) {
        for (const ProfileSection* section : OfficeSections(image, office->name)) {
            locations.push_back(HeaderLocation(analysis, uri, *section));
        }
    }
    return locations;
}

Json PrepareRename(const Analysis& analysis, Position position) {
    const std::optional<OfficeAt> office = OfficeAtPosition(analysis, position);
    if (!office) return nullptr;
    return {{"range", analysis.RangeOf(office->begin, office->end)}, {"placeholder", office->name}};
}

Json Rename(const Analysis& analysis, Position position, const std::string& newName, const std::string& uri) {
    const std::optional<OfficeAt> office = OfficeAtPosition(analysis, position);
    if (!office) {
        throw RpcError(ErrorCode::RequestFailed,
                       "only an office can be renamed: its key in [Offices] or the name in its section's header");
    }
    if (const std::string problem = NameProblem(newName); !problem.empty()) {
        throw RpcError(ErrorCode::RequestFailed, "\"" + newName + "\" cannot name an office: " + problem);
    }
    const ProfileImage& image = analysis.Image();
    if (!ProfileNamesEqual(newName, office->name) &&
        (!OfficeListings(image, newName).empty() || !OfficeSections(image, newName).empty())) {
        throw RpcError(ErrorCode::RequestFailed, "an office " + newName + " is there already");
    }
    Json edits = Json::array();
    for (const ProfileEntry* listing : OfficeListings(image, office->name)) {
        edits.push_back({{"range", analysis.RangeOf(listing->name.offset, listing->name.offset + listing->name.length)},
                         {"newText", newName}});
    }
    for (const ProfileSection* section : OfficeSections(image, office->name)) {
        const ListToken name = OfficeNameInHeader(*section);
        edits.push_back({{"range", analysis.RangeOf(name.begin, name.end)}, {"newText", newName}});
    }
    return {{"changes", {{uri, std::move(edits)}}}};
}

}  // namespace vexmor::tool::lsp
