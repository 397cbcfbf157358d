// unlisted-office: an office section is never read, because no office that [Offices] lists names it.
#include "vexmor/lint/linter.h"
#include "vexmor/model/unread_wording.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Starts from the sections in the file rather than from the offices listed, since a section no
// office names cannot be reached from [Offices]. The model decides why a section is unread; this
// rule picks which reasons it reports.
void Check(ProfileLinter& lint) {
    for (const ProfileSection& section : lint.Image().Sections()) {
        const std::string_view name = lint.Name(section);
        if (!IsOfficeSectionName(name)) continue;
        // A repeated section, and an office whose name is too long, have
        // findings of their own.
        const model::UnreadOffice why = lint.Model().WhyUnread(section);
        // The reasons are filtered by exclusion, so a value added to UnreadOffice is reported here
        // unless it is named in this test as well.
        if (why == model::UnreadOffice::Read || why == model::UnreadOffice::NotFirstOfName ||
            why == model::UnreadOffice::NameTooLong) {
            continue;
        }
        // The reason is worded by the model's own WhyUnreadText from the same section, so the
        // message has to agree with the WhyUnread result tested above.
        lint.AtHeader(
            section, Rule::UnlistedOffice,
            "section [" + std::string(name) + "] is never read: " + model::WhyUnreadText(lint.Model(), section));
    }
}

}  // namespace

// The finding stands at one section's header but depends on lines elsewhere: in the bad example,
// adding Paris= to [Offices] clears the finding at [OfficeParis] without a change to that section.
extern const RuleDefinition kUnlistedOfficeRule{
    Documented({.rule = Rule::UnlistedOffice,
                .code = "unlisted-office",
                .severity = Severity::Error,
                .summary = "An office section is never read, because no office that [Offices] lists names it.",
                .help = "List the office in [Offices] with a line such as Berlin=, or correct the section's header.",
                .why =
                    "An office section is read only for an office that [Offices] lists, up to its first line with an "
                    "empty name. A section that no listed office names is never read, whatever it holds: its header "
                    "has a slip or a ']' too many, or the office is missing from [Offices].",
                .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n\n"
                       "[OfficeParis]\nOffice=Example SARL\nCountry=1073\n",
                .good = "[Offices]\nBerlin=\nParis=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n\n"
                        "[OfficeParis]\nOffice=Example SARL\nCountry=1073\n"}),
    RuleScope::Text, RuleReach::Profile, &Check};

}  // namespace vexmor::tool
