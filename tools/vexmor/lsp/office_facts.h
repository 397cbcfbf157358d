// What the library makes of an office of a parsed profile: what each of its
// keys is for, the countries each group lists, and which countries' answers
// take an entry from it (from the library's own answers, the matrix).
#ifndef VEXMOR_TOOLS_LSP_OFFICE_FACTS_H
#define VEXMOR_TOOLS_LSP_OFFICE_FACTS_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/office_keys.h"
#include "profile/reader/profile_image.h"
#include "vexmor/matrix/contact_matrix.h"

namespace vexmor::tool::lsp {

// "the telephone number the Registration service's Local group gives, dialled
// as it stands": what a key of an office section is for.
std::string KeyMeaning(const OfficeKeyInfo& key);

// The office the library reads from `section`: listed in the first [Offices]
// (its name as listed), and `section` the first of its name. Empty when the
// library reads no office from it.
std::string_view ReadOfficeOf(const ProfileImage& image, const ProfileSection& section);

// The value the library reads for a key of an office section (the first
// entry of that name), or null.
const ProfileEntry* ReadEntry(const ProfileImage& image, const ProfileSection& section, int slot);

// The countries whose answer takes the contact `slot` names (a number, its
// toll-free flag or an address) from this office section's group; for a
// group's Countries key, those that take any contact of the group; for the
// office's own keys, those that take anything from the office.
std::vector<std::uint16_t> CountriesServedBy(const ProfileImage& image, const ProfileSection& section, int slot,
                                             const ContactMatrix& matrix);

// "Germany (1080)": a country's name and identifier.
std::string CountryLabel(std::uint16_t id);

// "Germany (1080), Austria (1014) and 3 more", "every country", "none".
std::string CountryNames(const std::vector<std::uint16_t>& countries, std::size_t shown);

// The countries a list value names (all 236 for "0"), in table order.
std::vector<std::uint16_t> ListedCountryIds(std::string_view list);

}  // namespace vexmor::tool::lsp

#endif
