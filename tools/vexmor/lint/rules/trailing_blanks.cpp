// trailing-blanks: a line ends in blanks, which the library drops from the name or value they follow.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    // UTF-16 read as 8-bit text: one finding says it, and its lines are no text.
    if (lint.LooksLikeUtf16WithoutBom()) return;
    for (const RawLine& line : lint.Lines()) {
        const std::string_view text = line.text;
        std::size_t end = text.size();
        while (end > 0 && IsLineBlank(text[end - 1])) --end;
        // A line of blanks alone is skipped as a whole, and drops nothing.
        if (end == text.size() || end == 0) continue;
        const std::uint32_t offset = line.start + static_cast<std::uint32_t>(end);
        const auto count = static_cast<std::uint32_t>(text.size() - end);
        lint.AddAt({offset, count}, Rule::TrailingBlanks,
                   "the line ends in " + Plural(count, "blank") +
                       ", which the library drops: remove them, or quote a value whose blanks are meant");
        lint.Fix(ProfileTextRange{offset, count}, "");
    }
}

}  // namespace

extern const RuleDefinition kTrailingBlanksRule{
    Documented(
        {.rule = Rule::TrailingBlanks,
         .code = "trailing-blanks",
         .severity = Severity::Note,
         .summary = "A line ends in blanks, which the library drops from the name or value they follow.",
         .help = "Remove the blanks at the line's end; to keep blanks in a value, put quotes around it.",
         .why = "The library drops the blanks (spaces, tabs, vertical tabs and form feeds) at the end of a line, as "
                "it drops them around every name and value. Nothing is lost, but blanks meant as part of a value "
                "never reach a host, and blanks that no one sees make a change hard to spot in a review.",
         .bad = "[SalesInformation]\n; The line below ends in three blanks.\nTaxRates=Prices include VAT.   \n",
         .good = "[SalesInformation]\n; The line below ends with its text.\nTaxRates=Prices include VAT.\n",
         .fix = FixKind::Mends,
         .fixes = "removes the blanks at the line's end; what the library reads stays the same"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
