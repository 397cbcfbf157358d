// What stands at a place of a parsed profile: a section's header, an entry's
// key or its value, and in a country list the entry there; and the offices,
// as [Offices] lists them and their sections hold them.
#ifndef VEXMOR_TOOLS_LSP_PROFILE_PLACES_H
#define VEXMOR_TOOLS_LSP_PROFILE_PLACES_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "profile/reader/profile_image.h"
#include "vexmor/lsp/text_positions.h"

namespace vexmor::tool::lsp {

struct Place {
    enum class Kind { None, Header, Key, Value };
    Kind kind = Kind::None;
    const ProfileSection* section = nullptr;  // the header's, or the entry's
    const ProfileEntry* entry = nullptr;      // for Key and Value
    // The name, or for a value the list entry (a country list) or the whole
    // value as read, that the place is in: [begin, end) of the parsed text.
    std::size_t begin = 0;
    std::size_t end = 0;
    bool listEntry = false;  // a value's place is one entry of a country list
};

// The section a line belongs to: its header's, or the one above it.
const ProfileSection& SectionOfLine(const ProfileImage& image, std::size_t lineStart);

// What stands at `offset` (a cursor right after a name or an entry is still in it).
Place PlaceAt(const ProfileImage& image, const LineIndex& lines, std::size_t offset);

// "OfficeBerlin" -> "Berlin"; "" for a name that is no office section's
// ("Offices", "WebSites").
std::string_view OfficeOfSection(std::string_view sectionName);
bool IsOfficesSection(std::string_view sectionName);
bool IsWebSitesSection(std::string_view sectionName);

// Whether an entry's value is a country list: a group's Countries key in an
// office section, or any address of [WebSites].
bool IsCountryList(const ProfileImage& image, const ProfileSection& section, const ProfileEntry& entry);

// The [begin, end) of each entry of a country list value, as TokenList splits it.
struct ListToken {
    std::size_t begin = 0;
    std::size_t end = 0;
};
std::vector<ListToken> ListTokens(const ProfileImage& image, const ProfileEntry& entry);

// The keys of [Offices] (every section of that name) that list `office`, in
// file order; and the headers [Office<office>] of every section of that name.
std::vector<const ProfileEntry*> OfficeListings(const ProfileImage& image, std::string_view office);
std::vector<const ProfileSection*> OfficeSections(const ProfileImage& image, std::string_view office);

// The name part of an office section's header: [begin, end) after "Office".
ListToken OfficeNameInHeader(const ProfileSection& section);

}  // namespace vexmor::tool::lsp

#endif
