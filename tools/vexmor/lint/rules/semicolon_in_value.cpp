// semicolon-in-value: a value holds a ';' at its start or after a blank, where an end-of-line comment would start, and
// the library keeps it as text.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Goes through the entries the library reads, asks CommentAt where a comment seems to start in the
// value, and marks the text from there to the value's end. Values that nothing reads are left out,
// since a ';' in them reaches no host.
void Check(ProfileLinter& lint) {
    const ProfileImage& image = lint.Image();
    for (const ProfileSection* checked : lint.Sections()) {
        const ProfileSection& section = *checked;
        // The role decides two things below: whether an office's Tax key has to be skipped, and
        // how the message names the value.
        const model::SectionRole role = lint.Model().RoleOf(section);
        // The Tax test below uses the result of FindOfficeKey without a null test, so it relies on
        // the entries read from an office section all having known office keys.
        for (const ProfileEntry* read : lint.Model().ReadEntries(section)) {
            const ProfileEntry& entry = *read;
            // The office's Tax is read and consulted by nothing.
            if (role == model::SectionRole::Office && FindOfficeKey(lint.Name(entry))->kind == OfficeKeyKind::Tax)
                continue;
            const std::size_t at = lint.CommentAt(entry);
            // Has to come before substr, which throws when the start lies past the end of the
            // text.
            if (at == std::string_view::npos) continue;
            // `at` is taken as an offset into the value cut the way the library reads it, so the
            // same cut is made here first. In the bad example below, the ';' is at 20, after the
            // blank at 19.
            const std::string_view comment = CutLikeReadString(image.Value(entry)).substr(at);
            const std::string what = role == model::SectionRole::WebSites
                                         ? "the country list of " + std::string(lint.Name(entry))
                                         : std::string(lint.Name(entry));
            lint.AddAt(lint.RangeOf(comment), Rule::SemicolonInValue,
                       what + ": the library keeps " + Shown(comment) +
                           " as part of the value, for only a line that starts with ';' is a comment; put the "
                           "comment on a line of its own");
        }
    }
}

}  // namespace

extern const RuleDefinition kSemicolonInValueRule{
    Documented(
        {.rule = Rule::SemicolonInValue,
         .code = "semicolon-in-value",
         .severity = Severity::Warning,
         .summary = "A value holds a ';' at its start or after a blank, where an end-of-line comment would start, and "
                    "the library keeps it as text.",
         .help =
             "Put the comment on a line of its own that starts with ';', or quote the whole value if the ';' belongs "
             "to it.",
         .why = "Only a line that starts with ';' is a comment. A ';' later in a line is part of the value, so the "
                "library hands hosts the ';' and all that follows it, though other INI readers end a value at ' ;' "
                "and the profile reads well to its author.",
         .bad = "[SalesInformation]\nTaxRates=Prices include VAT. ; checked in May\n",
         .good = "[SalesInformation]\n; checked in May\nTaxRates=Prices include VAT.\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
