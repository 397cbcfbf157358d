// unused-suppression: a suppression comment names a code that has no finding where the comment applies.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {

// Reported by ApplySuppressions (lint/suppressions.cpp), which reads the
// profile's own comments once every other rule has spoken.
extern const RuleDefinition kUnusedSuppressionRule{
    Documented(
        {.rule = Rule::UnusedSuppression,
         .code = "unused-suppression",
         .severity = Severity::Note,
         .summary = "A suppression comment names a code that has no finding where the comment applies.",
         .help = "Remove the code from the comment, or the comment; a vexmor-ignore comment goes right above the "
                 "line it is for.",
         .why = "A vexmor-ignore comment is meant for a finding that is there. Once the line is mended, or when the "
                "comment stands above another line than meant, it suppresses nothing, and later it would hide a "
                "new finding of that code without anyone seeing it.",
         .bad = "[SalesInformation]\n; vexmor-ignore repeated-key\nTaxRates=Prices include VAT.\n",
         .good = "[SalesInformation]\nTaxRates=Prices include VAT.\n"}),
    RuleScope::Comments, RuleReach::Profile, nullptr};

}  // namespace vexmor::tool
