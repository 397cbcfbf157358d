// unknown-country-entry: an entry of a country list matches no country: entries are compared as text with the
// identifiers.
#include <algorithm>

#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    lint.ForEachReadList([&](const ProfileEntry&, const std::string& label, std::string_view value) {
        const std::string_view read = CutLikeReadString(value);
        // The tokens as the library takes them (TokenList splits with the
        // same NextToken), each where it stands.
        const std::vector<std::string_view> views = TokenViews(read);
        for (std::size_t i = 0; i < views.size(); ++i) {
            const std::string_view view = views[i];
            if (view == "0" || IsCountryToken(view)) continue;
            const std::string token(view);
            lint.AddAt(lint.RangeOf(view), Rule::UnknownCountryEntry, label + ": " + TokenProblem(token));
            // 01080 is 1080 written with a zero in front: the one mend that
            // surely means the country. Not for an entry the cut may end early.
            const std::string unpadded = token.substr(std::min(token.find_first_not_of('0'), token.size()));
            const bool cutShort = value.size() > read.size() && i + 1 == views.size();
            if (unpadded.size() < token.size() && IsCountryToken(unpadded) && !cutShort) {
                lint.Fix(lint.RangeOf(view), unpadded);
            }
        }
    });
}

}  // namespace

extern const RuleDefinition kUnknownCountryEntryRule{
    Documented(
        {.rule = Rule::UnknownCountryEntry,
         .code = "unknown-country-entry",
         .severity = Severity::Error,
         .summary = "An entry of a country list matches no country: entries are compared as text with the identifiers.",
         .help = "Write the identifiers as 'vexmor countries' lists them, separated by '|'.",
         .why = "A country list is compared with each country's identifier as text: 01080, +1080, 1080abc or "
                "Germany never match 1080, and an entry holding a blank or a ',' is one entry, not two. The "
                "country meant is not served by the group or the web address.",
         .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                "RegistrationLocalCountries=01080|1014\nRegistrationLocalPhoneNumber=030 5550 181\n",
         .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                 "RegistrationLocalCountries=1080|1014\nRegistrationLocalPhoneNumber=030 5550 181\n",
         .fix = FixKind::Mends,
         .fixes = "writes a zero-padded identifier without its leading zeros (01080 becomes 1080), so that the "
                  "country it spells is listed"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
