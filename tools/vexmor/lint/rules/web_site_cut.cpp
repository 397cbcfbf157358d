// web-site-cut: a web address is longer than the record's WebSite keeps, so the record gets it cut.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Measures the key's name, which is the web address itself; the country list plays no part, so a
// key that lists nothing is reported too.
void Check(ProfileLinter& lint) {
    for (const ProfileEntry* entry : lint.ReadWebSites()) {
        const std::string_view name = lint.Name(*entry);
        // Sizes are in bytes, not characters, and an address of exactly kWebSiteBytes still fits
        // the record.
        if (name.size() <= kWebSiteBytes) continue;
        lint.AtKey(*entry, Rule::WebSiteCut,
                   "the web address is " + std::to_string(name.size()) +
                       " bytes long: GetWebSite hands it out whole, the record's WebSite keeps its first " +
                       std::to_string(kWebSiteBytes));
    }
}

}  // namespace

// The bad example's address is 258 bytes long, so a record that keeps 255 loses the last three and
// ends in "feierta". Keep it above the limit when editing it, or the example no longer shows the
// finding.
extern const RuleDefinition kWebSiteCutRule{
    Documented(
        {.rule = Rule::WebSiteCut,
         .code = "web-site-cut",
         .severity = Severity::Warning,
         .summary = "A web address is longer than the record's WebSite keeps, so the record gets it cut.",
         .help = "Shorten the web address.",
         .why = "GetWebSite hands out a web address whole, but the record's WebSite field keeps only its first 255 "
                "bytes: a host that reads the record opens a cut address.",
         .bad = "[WebSites]\nhttps://www.example.com/de-de/kundendienst/registrierung/haeufig-gestellte-fragen/"
                "telefonnummern-und-anschriften-fuer-anrufer-aus-dem-ausland/modem-telefon-fax-und-hilfe/"
                "deutschland-oesterreich-schweiz-liechtenstein/kontakt/anfahrt/oeffnungszeiten/feiertage/=1080\n",
         .good = "[WebSites]\nhttps://www.example.com/de-de/kundendienst/=1080\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
