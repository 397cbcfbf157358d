// invalid-suppression: a suppression comment names no code, or a code that is no rule's, so it suppresses nothing.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {

// Reported by ApplySuppressions (lint/suppressions.cpp), which reads the
// profile's own comments once every other rule has spoken.
extern const RuleDefinition kInvalidSuppressionRule{
    Documented(
        {.rule = Rule::InvalidSuppression,
         .code = "invalid-suppression",
         .severity = Severity::Warning,
         .summary = "A suppression comment names no code, or a code that is no rule's, so it suppresses nothing.",
         .help = "Write the codes as 'vexmor check --list-rules' lists them, separated by ','.",
         .why = "vexmor-ignore and vexmor-ignore-file take the codes that 'vexmor check --list-rules' lists. A "
                "misspelt code suppresses nothing, and the finding meant still shows; a comment that starts like "
                "a directive but is none is most likely a directive misspelt.",
         .bad = "[SalesInformation]\nTaxRates=Prices include VAT.\n; vexmor-ignore unknwn-key (read by our own host)\n"
                "TaxNote=Ask us about VAT refunds.\n",
         .good =
             "[SalesInformation]\nTaxRates=Prices include VAT.\n; vexmor-ignore unknown-key (read by our own host)\n"
             "TaxNote=Ask us about VAT refunds.\n"}),
    RuleScope::Comments, RuleReach::Profile, nullptr};

}  // namespace vexmor::tool
