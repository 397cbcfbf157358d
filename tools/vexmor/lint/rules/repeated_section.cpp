// repeated-section: a section repeats the name of one above it, and only the first of a name is read: nothing is
// merged.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Walks the sections of the image itself, and reports each later section of a name against the
// first one, never against the one just before it.
void Check(ProfileLinter& lint) {
    const ProfileImage& image = lint.Image();
    for (const ProfileSection& section : image.Sections()) {
        const std::string_view name = lint.Name(section);
        // Sections without a name are not compared, and the first of a name is the one that
        // counts.
        if (name.empty() || lint.IsFirstOfName(section)) continue;
        // The result is used without a null test: the section at hand has this name, so the search
        // finds at least one.
        const ProfileSection* first = image.FindSection(name);
        // When the library does not read the first section either, the repeat loses nothing and is
        // not reported.
        if (!lint.IsRead(*first)) continue;
        lint.AtHeader(section, Rule::RepeatedSection,
                      "[" + std::string(name) + "] repeats the section on line " + std::to_string(lint.Line(*first)) +
                          ": only the first is read, so " +
                          (section.entryCount == 1 ? "the line here is"
                                                   : "the " + Plural(section.entryCount, "line") + " here are") +
                          " ignored");
    }
}

}  // namespace

extern const RuleDefinition kRepeatedSectionRule{
    Documented(
        {.rule = Rule::RepeatedSection,
         .code = "repeated-section",
         .severity = Severity::Error,
         .summary = "A section repeats the name of one above it, and only the first of a name is read: nothing is "
                    "merged.",
         .help = "Move the repeated section's keys into the first one.",
         .why = "Only the first section of a name, in any letter case, is read; the keys of a later one are never "
                "looked at, and nothing is merged. Keys added in a second section of the same name at the end of "
                "the file change nothing.",
         .bad =
             "[SalesInformation]\nTaxRates=Prices include VAT.\n\n[SalesInformation]\nTaxRates=Prices exclude VAT.\n",
         .good = "[SalesInformation]\nTaxRates=Prices exclude VAT.\n"}),
    RuleScope::Text, RuleReach::Profile, &Check};

}  // namespace vexmor::tool
