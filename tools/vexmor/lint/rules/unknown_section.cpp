// unknown-section: a section has no name, or a name a slip away from one the library reads, so its keys are never read.
#include "vexmor/lint/linter.h"
#include "vexmor/text/edit_distance.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Sorts out the sections that need no finding first, then measures each name left against the
// three fixed section names. A nameless header is reported at once, as there is no name to
// compare.
void Check(ProfileLinter& lint) {
    for (const ProfileSection* checked : lint.Sections()) {
        const ProfileSection& section = *checked;
        // This test comes before the one for an empty name, so a section without a line of its own
        // is not reported as a nameless header.
        if (lint.Line(section) == 0) continue;
        const std::string_view name = lint.Name(section);
        if (name.empty()) {
            lint.AtHeader(section, Rule::UnknownSection, "a section header without a name: its keys are never read");
            continue;
        }
        // Office section names stop here, even unread ones: unlisted-office reports those. A
        // repeat of an earlier name is dropped too, so one misspelt name gives one finding.
        if (!lint.IsFirstOfName(section) || lint.IsRead(section) || IsOfficeSectionName(name)) continue;
        for (const char* known : {kOfficesSection, kWebSitesSection, kSalesSection}) {
            // Both names are lowered so that letter case costs no edits: [website] is one edit
            // from [WebSites], not three. SameName keeps a section from being told to take the
            // name it has.
            if (!SameName(name, known) && EditDistance(Lower(name), Lower(known)) <= 2) {
                lint.AtHeader(section, Rule::UnknownSection,
                              "section [" + std::string(name) + "] is never read: did you mean [" + known + "]?");
                // One suggestion per section: the first known name within two edits wins, in the
                // order of the list above.
                break;
            }
        }
    }
}

}  // namespace

extern const RuleDefinition kUnknownSectionRule{
    Documented({.rule = Rule::UnknownSection,
                .code = "unknown-section",
                .severity = Severity::Warning,
                .summary =
                    "A section has no name, or a name a slip away from one the library reads, so its keys are never "
                    "read.",
                .help = "Correct the section's name.",
                .why = "The library reads [Offices], the office sections that [Offices] names, [WebSites] and "
                       "[SalesInformation], and no other section. A header without a name, or with a name a slip away "
                       "from one of these, opens a section that is never read, and everything in it is lost.",
                .bad = "[WebSite]\nhttps://www.example.com/=0\n",
                .good = "[WebSites]\nhttps://www.example.com/=0\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
