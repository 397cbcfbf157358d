// Checks of [WebSites]: addresses never answered, comments and '=' in
// addresses, and their country lists.
#include "vexmor/lint/linter.h"

#include <algorithm>

#include "profile/token_list.h"

namespace vexmor::tool::lint {

void ProfileLinter::CheckWebSites() {
    const model::ListWalk& walk = model_.WebSitesWalk();
    if (walk.section == nullptr) return;
    const ProfileSection* section = walk.section;
    CheckWalk(walk, {Bracketed(kWebSitesSection), "the web address is never answered"});
    std::array<bool, kCountryCount> covered{};
    std::uint32_t coveredAllOn = 0;  // the line from which every country is covered
    for (const model::WebSiteKey& key : model_.WebSiteKeys()) {
        const ProfileEntry* entry = key.key;
        const std::string_view name = Name(*entry);
        if (key.list == nullptr) {
            AtKey(*entry, Rule::WebSiteUnreachable,
                  "the web address is " + std::to_string(name.size()) + " bytes long, more than the " +
                      std::to_string(kLongestProfileName) +
                      " any read can ask for: its country list is never read, so it is never answered");
            continue;
        }
        if (RepeatsKey(*section, *entry, name, "the value there is read for both, so this line is never answered"))
            continue;
        if (name.size() > kWebSiteBytes) {
            AtKey(*entry, Rule::WebSiteCut,
                  "the web address is " + std::to_string(name.size()) +
                      " bytes long: GetWebSite hands it out whole, the record's WebSite keeps "
                      "its first " +
                      std::to_string(kWebSiteBytes));
        }
        const std::string_view value = Value(entry);
        if (value.empty()) {
            AtKey(*entry, Rule::EmptyCountryList,
                  std::string(name) +
                      " lists no country, so it is never answered; list "
                      "identifiers, or 0 for every country");
            continue;
        }
        if (name.starts_with('#')) {
            AtKey(*entry, Rule::WebSiteComment,
                  std::string(name) +
                      " starts with '#', which starts no comment (a comment line starts with ';'): it is the "
                      "web address of the countries it lists");
        }
        if (value.find('=') != std::string_view::npos) {
            // At the '=' that ends the key, which the address meant to hold.
            const RawLine line = RawLineAt(image_.WholeText(), entry->name.offset);
            AddAt({line.start + static_cast<std::uint32_t>(line.text.find('=')), 1}, Rule::WebSiteEquals,
                  "a key ends at the first '=', so this line gives the web address " + Shown(name) +
                      " and the country list " + Shown(value) + ": a web address cannot hold '='");
        }
        CheckCountryList(*entry, std::string(name), value);
        const TokenList countries(ValueAsRead(value).c_str(), kListSeparator);
        bool any = false;
        bool fresh = false;
        for (std::int32_t i = 0; i < CountryCount(); ++i) {
            if (!countries.ContainsCountry(CountryAt(i)->id)) continue;
            any = true;
            fresh = fresh || !covered[static_cast<std::size_t>(i)];
            covered[static_cast<std::size_t>(i)] = true;
        }
        if (any && !fresh) {
            AtKey(*entry, Rule::WebSiteUnreachable,
                  std::string(name) +
                      " is never answered: the keys above it already cover every country it "
                      "lists" +
                      (coveredAllOn != 0 ? " (from line " + std::to_string(coveredAllOn) + " on, all of them)" : ""));
        }
        if (coveredAllOn == 0 && std::all_of(covered.begin(), covered.end(), [](bool c) { return c; }))
            coveredAllOn = Line(*entry);
    }
}

}  // namespace vexmor::tool::lint
