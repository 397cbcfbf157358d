// web-site-unreachable: a web address is never answered, as the keys above it already cover every country it lists.
#include <algorithm>
#include <array>

#include "profile/token_list.h"
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Reports two separate cases under one rule: first the keys whose name is too long to be asked
// for, then the keys whose countries are all taken by keys above them.
void Check(ProfileLinter& lint) {
    for (const model::WebSiteKey& key : lint.Model().WebSiteKeys()) {
        if (key.list != nullptr) continue;
        lint.AtKey(*key.key, Rule::WebSiteUnreachable,
                   "the web address is " + std::to_string(lint.Name(*key.key).size()) + " bytes long, more than the " +
                       std::to_string(kLongestProfileName) +
                       " any read can ask for: its country list is never read, so it is never answered");
    }
    // One flag per country, at its position in the table, carried from key to key. The keys must
    // come in file order, since the first key that lists a country wins it.
    std::array<bool, kCountryCount> covered{};
    std::uint32_t coveredAllOn = 0;  // the line from which every country is covered
    for (const ProfileEntry* entry : lint.ReadWebSites()) {
        const std::string_view value = lint.Value(entry);
        if (value.empty()) continue;
        // The list is taken as the library reads it, so a country beyond the cut counts neither as
        // listed nor as covered.
        const TokenList countries(ProfileLinter::ValueAsRead(value).c_str(), kListSeparator);
        bool any = false;
        bool fresh = false;
        for (std::int32_t i = 0; i < CountryCount(); ++i) {
            if (!countries.ContainsCountry(CountryAt(i)->id)) continue;
            any = true;
            // The flag must be read before the next line sets it; the other way round, no country
            // would ever look fresh.
            fresh = fresh || !covered[static_cast<std::size_t>(i)];
            covered[static_cast<std::size_t>(i)] = true;
        }
        // A key whose entries match no country has any false and is not reported here, as it has
        // no countries for others to cover.
        if (any && !fresh) {
            lint.AtKey(
                *entry, Rule::WebSiteUnreachable,
                std::string(lint.Name(*entry)) +
                    " is never answered: the keys above it already cover every country it lists" +
                    (coveredAllOn != 0 ? " (from line " + std::to_string(coveredAllOn) + " on, all of them)" : ""));
        }
        if (coveredAllOn == 0 && std::all_of(covered.begin(), covered.end(), [](bool c) { return c; }))
            coveredAllOn = lint.Line(*entry);
    }
}

}  // namespace

extern const RuleDefinition kWebSiteUnreachableRule{
    Documented(
        {.rule = Rule::WebSiteUnreachable,
         .code = "web-site-unreachable",
         .severity = Severity::Warning,
         .summary = "A web address is never answered, as the keys above it already cover every country it lists.",
         .help = "Remove the key, or move it above the keys that cover its countries.",
         .why = "Each country gets the first key of [WebSites], in file order, that lists it. A key whose countries "
                "the keys above it all list already is never answered; most often a key for every country (0) "
                "stands above the ones for a few.",
         .bad = "[WebSites]\nhttps://www.example.com/=0\nhttps://www.example.de/=1080\n",
         .good = "[WebSites]\nhttps://www.example.de/=1080\nhttps://www.example.com/=0\n"}),
    RuleScope::Text, RuleReach::Profile, &Check};

}  // namespace vexmor::tool
