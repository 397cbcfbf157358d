#include "contacts/web_site.h"

#include <cstring>

#include "api/failure_guard.h"
#include "contacts/profile_names.h"
#include "profile/profile_reader.h"
#include "profile/token_list.h"
#include "resources/string_resources.h"

namespace vexmor {

using namespace profile_names;

void FindWebSite(std::uint32_t countryId, const char* profilePath, std::string& text) {
    // A path that cannot be copied leaves the reader's path empty: no key is
    // read and the default web address answers, as after any failed scan.
    ProfileReader reader;
    RunGuarded([&] { reader.SetPath(profilePath); });
    FindWebSite(countryId, reader, text);
}

void FindWebSite(std::uint32_t countryId, ProfileReader& reader, std::string& text) {
    text.clear();
    const auto country = static_cast<CountryId>(countryId & 0xFFFFu);
    RunGuarded([&] {
        TokenList countries(nullptr, kListSeparator);
        const HeapText names = reader.ReadKeyNames(kWebSitesSection);
        if (!names) return;
        for (const char* name = names.get(); *name != '\0'; name += std::strlen(name) + 1) {
            countries.Split(reader.ReadString(kWebSitesSection, name, "").c_str(), kListSeparator);
            if (countries.ContainsCountry(country) != 0) {
                text = name;
                return;
            }
        }
    });
    if (text.empty()) {
        // A failure while loading the default leaves the text empty.
        RunGuarded([&] { LoadStringResource(ID_DEFAULT_WEBSITE, text); });
    }
}

void ReadTaxInformation(const char* profilePath, std::string& text) {
    text.clear();
    const bool read = RunGuarded([&] {
        ProfileReader reader;
        reader.SetPath(profilePath);
        ReadTaxInformation(reader, text);
    });
    if (!read) text.clear();
}

void ReadTaxInformation(ProfileReader& reader, std::string& text) {
    text.clear();
    const bool read = RunGuarded([&] { text = reader.ReadString(kSalesSection, kTaxRatesKey, ""); });
    if (!read) text.clear();
}

}  // namespace vexmor
