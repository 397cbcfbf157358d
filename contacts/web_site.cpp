#include "contacts/web_site.h"

#include <cstring>

#include "base/failure_guard.h"
#include "contacts/profile_names.h"
#include "profile/profile_reader.h"
#include "profile/token_list.h"
#include "resources/string_resources.h"

namespace vexmor {

using namespace profile_names;

CallReason FindWebSite(std::uint32_t countryId, const char* profilePath, std::string& text) {
    // A path that cannot be copied leaves the reader's path empty: no key is
    // read and the default web address answers, as after any failed scan.
    ProfileReader reader;
    const bool pathKept = AbsorbOutOfMemory([&] { reader.SetPath(profilePath); });
    FindWebSite(countryId, reader, text);
    if (profilePath == nullptr) return CallReason::BadArgument;
    return pathKept ? reader.FileReason() : CallReason::OutOfMemory;
}

void FindWebSite(std::uint32_t countryId, ProfileReader& reader, std::string& text) {
    text.clear();
    const CountryId countries[] = {CountryIdOf(countryId)};
    // Without room for the one answer the text stays empty, as after a failed
    // load of the default.
    AbsorbOutOfMemory([&] {
        TextStore store;
        std::vector<std::string_view> texts;
        FindWebSites(reader, countries, store, texts);
        text = texts.front();
    });
}

void FindWebSites(ProfileReader& reader, std::span<const CountryId> countries, TextStore& store,
                  std::vector<std::string_view>& texts) {
    texts.assign(countries.size(), std::string_view());
    // A key name is never empty, so an empty text is a country not yet served.
    std::size_t unserved = countries.size();
    AbsorbOutOfMemory([&] {
        const HeapText names = reader.ReadKeyNames(kWebSitesSection);
        if (!names) return;
        for (const char* name = names.get(); *name != '\0' && unserved != 0; name += std::strlen(name) + 1) {
            const std::string value = reader.ReadString(kWebSitesSection, name, "");
            if (countries.size() == 1) {
                if (ListHoldsCountry(value, kListSeparator, countries[0])) {
                    texts[0] = store.Keep(name);
                    --unserved;
                    return;
                }
                continue;
            }
            const ListedCountries listed(value, kListSeparator);
            if (!listed.HoldsAny()) continue;
            std::string_view kept;
            for (std::size_t i = 0; i < countries.size(); ++i) {
                if (!texts[i].empty() || !listed.Holds(countries[i])) continue;
                if (kept.empty()) kept = store.Keep(name);
                texts[i] = kept;
                --unserved;
            }
        }
    });
    if (unserved == 0) return;
    // A failure while loading the default leaves the texts empty.
    AbsorbOutOfMemory([&] {
        std::string fallback;
        LoadStringResource(kDefaultWebSiteId, fallback);
        const std::string_view kept = store.Keep(fallback);
        for (std::string_view& text : texts) {
            if (text.empty()) text = kept;
        }
    });
}

}  // namespace vexmor
