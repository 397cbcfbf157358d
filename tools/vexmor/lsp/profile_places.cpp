#include "vexmor/lsp/profile_places.h"

#include <algorithm>

#include "contacts/office_keys.h"
#include "contacts/profile_names.h"
#include "profile/reader/profile_syntax.h"
#include "profile/token_list.h"
#include "vexmor/text/line_breaks.h"

namespace vexmor::tool::lsp {
namespace {

using namespace profile_names;

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && ProfileNamesEqual(text.substr(0, prefix.size()), prefix);
}

}  // namespace

const ProfileSection& SectionOfLine(const ProfileImage& image, std::size_t lineStart) {
    const auto sections = image.Sections();
    // Sections stand in file order; the first (keys above any header) starts at 0.
    auto after = std::upper_bound(sections.begin() + 1, sections.end(), lineStart,
                                  [&](std::size_t at, const ProfileSection& s) { return at < s.name.offset; });
    // A header's name starts after its '[' on the line that lineStart begins.
    if (after != sections.end() && after->name.offset >= lineStart) {
        const std::string_view text = image.WholeText();
        const std::size_t lineEnd = std::min(FindLineBreak(text, lineStart), text.size());
        if (after->name.offset <= lineEnd) return *after;
    }
    return *(after - 1);
}

Place PlaceAt(const ProfileImage& image, const LineIndex& lines, std::size_t offset) {
    const std::string_view text = image.WholeText();
    offset = std::min(offset, text.size());
    const std::size_t line = lines.LineOf(offset);
    const std::size_t lineStart = lines.LineStart(line);
    const std::size_t lineEnd = lines.LineEnd(text, line);
    const ProfileSection& section = SectionOfLine(image, lineStart);
    Place place;
    place.section = &section;
    if (&section != image.Sections().data() && section.name.offset >= lineStart && section.name.offset <= lineEnd) {
        place.kind = Place::Kind::Header;
        place.begin = section.name.offset;
        place.end = section.name.offset + section.name.length;
        return place;
    }
    const auto entries = image.Entries(section);
    auto after = std::upper_bound(entries.begin(), entries.end(), lineEnd,
                                  [](std::size_t at, const ProfileEntry& e) { return at < e.name.offset; });
    if (after == entries.begin() || (after - 1)->name.offset < lineStart) return place;
    const ProfileEntry& entry = *(after - 1);
    place.entry = &entry;
    const std::size_t equals = text.substr(lineStart, lineEnd - lineStart).find('=');
    if (equals == std::string_view::npos || offset <= lineStart + equals) {
        place.kind = Place::Kind::Key;
        place.begin = entry.name.offset;
        place.end = entry.name.offset + entry.name.length;
        return place;
    }
    place.kind = Place::Kind::Value;
    place.begin = entry.value.offset;
    place.end = entry.value.offset + (entry.HasValue() ? entry.value.length : 0);
    if (IsCountryList(image, section, entry)) {
        for (const ListToken& token : ListTokens(image, entry)) {
            if (offset >= token.begin && offset <= token.end) {
                place.begin = token.begin;
                place.end = token.end;
                place.listEntry = true;
                break;
            }
        }
    }
    return place;
}

std::string_view OfficeOfSection(std::string_view sectionName) {
    const std::string_view prefix = kOfficeSectionPrefix;
    if (!StartsWithFolded(sectionName, prefix) || IsOfficesSection(sectionName)) return {};
    return sectionName.substr(prefix.size());
}

bool IsOfficesSection(std::string_view sectionName) {
    return ProfileNamesEqual(sectionName, kOfficesSection);
}

bool IsWebSitesSection(std::string_view sectionName) {
    return ProfileNamesEqual(sectionName, kWebSitesSection);
}

bool IsCountryList(const ProfileImage& image, const ProfileSection& section, const ProfileEntry& entry) {
    const std::string_view name = image.Text(section.name);
    if (IsWebSitesSection(name)) return true;
    if (OfficeOfSection(name).empty()) return false;
    const int slot = OfficeKeySlot(image.Text(entry.name));
    return slot >= 0 && kOfficeKeys[static_cast<std::size_t>(slot)].kind == OfficeKeyKind::Countries;
}

std::vector<ListToken> ListTokens(const ProfileImage& image, const ProfileEntry& entry) {
    std::vector<ListToken> tokens;
    if (!entry.HasValue()) return tokens;
    const std::string_view value = image.Text(entry.value);
    const std::size_t base = entry.value.offset;
    for (std::size_t at = 0; at <= value.size();) {
        std::size_t end = value.find(kListSeparator, at);
        if (end == std::string_view::npos) end = value.size();
        const std::string_view token = TrimListToken(value.substr(at, end - at));
        const auto begin = static_cast<std::size_t>(token.data() - value.data());
        tokens.push_back(ListToken{base + begin, base + begin + token.size()});
        at = end + 1;
    }
    return tokens;
}

std::vector<const ProfileEntry*> OfficeListings(const ProfileImage& image, std::string_view office) {
    std::vector<const ProfileEntry*> listings;
    for (const ProfileSection& section : image.Sections()) {
        if (&section == image.Sections().data() || !IsOfficesSection(image.Text(section.name))) continue;
        for (const ProfileEntry& entry : image.Entries(section)) {
            if (ProfileNamesEqual(image.Text(entry.name), office)) listings.push_back(&entry);
        }
    }
    return listings;
}

std::vector<const ProfileSection*> OfficeSections(const ProfileImage& image, std::string_view office) {
    std::vector<const ProfileSection*> sections;
    for (const ProfileSection& section : image.Sections()) {
        if (&section == image.Sections().data()) continue;
        const std::string_view name = image.Text(section.name);
        if (!OfficeOfSection(name).empty() && ProfileNamesEqual(OfficeOfSection(name), office)) {
            sections.push_back(&section);
        }
    }
    return sections;
}

ListToken OfficeNameInHeader(const ProfileSection& section) {
    const std::size_t prefix = std::string_view(kOfficeSectionPrefix).size();
    return ListToken{section.name.offset + prefix, section.name.offset + section.name.length};
}

}  // namespace vexmor::tool::lsp
