// missing-office-section: [Offices] lists an office that has no section of its own, so the office contributes nothing.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    // Walks every listed office, not ReadOffices as the rules about keys inside a section do,
    // since the offices wanted here are those without a section to read.
    for (const model::Office& office : lint.Model().Offices()) {
        // A name listed twice is reported once, at its first listing.
        if (office.IsRepeat() || office.section != nullptr) continue;
        const std::string_view name = office.name;
        // No read can ask for a section name this long, so adding the section would not help. The
        // case therefore ends here, before the search for a similar name and before the mend is
        // offered.
        if (office.sectionNameTooLong) {
            lint.AtKey(*office.listing, Rule::MissingOfficeSection,
                       "office " + Shown(name) + " has a name of " + std::to_string(name.size()) +
                           " bytes, so its section [" + std::string(kOfficeSectionPrefix) +
                           "...] would be named with " + std::to_string(office.sectionName.size()) +
                           ", more than the " + std::to_string(kLongestProfileName) +
                           " any read can ask for: it contributes nothing");
            continue;
        }
        // Comes back as text ready to append, and is empty when no section's name is close, which
        // also makes it the test for the mend below.
        const std::string similar = lint.SimilarOfficeSection(office.sectionName);
        // The finding must be added before FixByAppendingSection, which names no finding and so
        // goes with the one just made. The listing is marked because the office has no section of
        // its own to point at.
        lint.AtKey(*office.listing, Rule::MissingOfficeSection,
                   "office " + std::string(name) + " has no section [" + office.sectionName +
                       "]: it contributes nothing" + similar + CommentHint(name));
        // A section that was probably meant is mended by hand, not by adding another.
        if (similar.empty() && CommentHint(name).empty()) lint.FixByAppendingSection(office.sectionName);
    }
}

}  // namespace

// In the bad sample Paris is listed without [OfficeParis], and no other name is close, so the mend
// appends that header. The new section is empty, so no-office-name and missing-country report it
// next.
extern const RuleDefinition kMissingOfficeSectionRule{
    Documented(
        {.rule = Rule::MissingOfficeSection,
         .code = "missing-office-section",
         .severity = Severity::Error,
         .summary = "[Offices] lists an office that has no section of its own, so the office contributes nothing.",
         .help = "Add the office's section, or correct the office's name.",
         .why = "For each office that [Offices] lists, the library reads the section named Office and the office's "
                "name. When there is none, the office has no name, country or contact, and the countries it was "
                "meant to serve get another office's contacts or the built-in office's.",
         .bad = "[Offices]\nBerlin=\nParis=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n",
         .good = "[Offices]\nBerlin=\nParis=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n\n"
                 "[OfficeParis]\nOffice=Example SARL\nCountry=1073\n",
         .fix = FixKind::Mends,
         .fixes = "appends the office's empty section at the end of the file, where no section's name is a slip "
                  "away from it; the check then asks for its Office and Country"}),
    RuleScope::Text, RuleReach::Profile, &Check};

}  // namespace vexmor::tool
