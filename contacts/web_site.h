// The web address that serves a country, the lookup beside the offices. Short
// of a profile that kept changing under every read (ProfileKeptChanging, which
// it throws), it always leaves a text.
#ifndef VEXMOR_CONTACTS_WEB_SITE_H
#define VEXMOR_CONTACTS_WEB_SITE_H

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/text_store.h"
#include "country/country_table.h"

#include "base/call_reason.h"
#include "profile/profile_reader.h"

namespace vexmor {

// The first [WebSites] key, in file order, whose country list covers the low
// 16 bits of `countryId`; else the default web address (empty when that
// string is missing). Running out of memory ends the scan and falls back to
// the default. Answers why (the reader's FileReason; BadArgument for a null
// path, which is read as the empty one).
CallReason FindWebSite(std::uint32_t countryId, const char* profilePath, std::string& text);

// The same lookup through a reader that the caller already holds, so that one
// operation reads one version of the file.
void FindWebSite(std::uint32_t countryId, ProfileReader& reader, std::string& text);

// FindWebSite for many countries through one walk of [WebSites]: texts[i]
// for countries[i], kept in `store`. Running out of memory ends the walk;
// countries not yet served then get the default web address, as after a
// failed scan for one (empty when that cannot be had either).
void FindWebSites(ProfileReader& reader, std::span<const CountryId> countries, TextStore& store,
                  std::vector<std::string_view>& texts);

}  // namespace vexmor

#endif
