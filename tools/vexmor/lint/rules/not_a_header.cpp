// not-a-header: a line that opens a section header has no closing ']', so its keys belong to the section above.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// A broken header is looked for among the entries, not the sections, because the profile image
// holds such a line as a key of the section above it. In the bad example below, "[OfficeBerlin" is
// therefore met while walking [Offices], and the lines under it are entries of [Offices] too.
void Check(ProfileLinter& lint) {
    const ProfileImage& image = lint.Image();
    for (const ProfileSection* section : lint.Sections()) {
        for (const ProfileEntry& entry : image.Entries(*section)) {
            // Only the broken line itself is reported here. The keys that end up in the wrong
            // section because of it get no finding of their own from this rule.
            if (!lint.IsBrokenHeader(entry)) continue;
            lint.AtKey(entry, Rule::NotAHeader,
                       Shown(lint.Name(entry)) +
                           " has no closing ']': it is no section header, and the keys below it belong to the "
                           "section above");
        }
    }
}

}  // namespace

// Check and NulAt-like helpers sit in an unnamed namespace, so each rule can call its function
// Check; only this definition is visible outside.
extern const RuleDefinition kNotAHeaderRule{
    Documented(
        {.rule = Rule::NotAHeader,
         .code = "not-a-header",
         .severity = Severity::Error,
         .summary = "A line that opens a section header has no closing ']', so its keys belong to the section above.",
         .help = "Close the header with ']'.",
         .why = "A section header runs from '[' to the last ']' of its line. A line that starts with '[' but has no "
                "']' is no header: the library reads it as a key without '=' of the section above, and every key "
                "under it, up to the next header, belongs to that section too. The section it was meant to open "
                "gets none of them.",
         .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin\nOffice=Example GmbH\nCountry=1080\n",
         .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
