// key-outside-section: a key stands above the first section header, where nothing reads it.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    // The image keeps the lines above the first header as its first section, so they can be walked
    // like any other. front() needs at least that one section to exist, even in a profile without
    // such lines.
    const ProfileSection& top = lint.Image().Sections().front();
    if (!lint.Checks(&top)) return;
    for (const ProfileEntry& entry : lint.Image().Entries(top)) {
        const std::string_view name = lint.Name(entry);
        // Comments are allowed up here, and a line meant as a header but broken is no misplaced
        // key, so neither is reported.
        if (IsComment(name) || lint.IsBrokenHeader(entry)) continue;
        lint.AtKey(entry, Rule::KeyOutsideSection,
                   Shown(name) + " stands above the first section header: it is never read" + CommentHint(name));
    }
}

}  // namespace

// In the bad sample TaxRates stands above [SalesInformation] and is reported; one line further
// down it belongs to that section. Each misplaced key gets its own finding, so a pasted block
// gives one for every line.
extern const RuleDefinition kKeyOutsideSectionRule{
    Documented({.rule = Rule::KeyOutsideSection,
                .code = "key-outside-section",
                .severity = Severity::Warning,
                .summary = "A key stands above the first section header, where nothing reads it.",
                .help = "Move the key into its section, or start the line with ';' to make it a comment.",
                .why = "The library looks every key up in a named section. Keys above the first header belong to no "
                       "section it reads, so none of them is ever read; usually a header was deleted, or lines were "
                       "pasted at the top.",
                .bad = "TaxRates=Prices include VAT.\n[SalesInformation]\n",
                .good = "[SalesInformation]\nTaxRates=Prices include VAT.\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
