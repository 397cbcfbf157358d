// Every requested country's answer from one profile read once: each listed
// office is read one time and merged into every country's contact sets by the
// same rules, the web-site table is walked once for all of them and the tax
// text is read once. GetInternationalData is this for one country, so a tool
// that shows a whole profile and the export cannot drift apart.
#ifndef VEXMOR_CONTACTS_PROFILE_RESOLUTION_H
#define VEXMOR_CONTACTS_PROFILE_RESOLUTION_H

#include <span>
#include <vector>

#include "contacts/international_info.h"
#include "profile/profile_reader.h"

namespace vexmor {

// One InternationalInfo per requested country, in the order given, each as
// GetInternationalData would assemble it from this reader's profile. The
// steps that absorb running out of memory for one country (the office list,
// an office, the web site, the tax text) absorb it here alike; any other
// failure (std::bad_alloc elsewhere, ProfileKeptChanging) is thrown.
std::vector<InternationalInfo> ResolveCountries(ProfileReader& reader, std::span<const CountryInfo* const> countries);

// The 236 rows of the country table, in table order.
std::vector<const CountryInfo*> EveryCountry();

}  // namespace vexmor

#endif
