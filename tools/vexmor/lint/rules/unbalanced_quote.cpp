// unbalanced-quote: a value opens a quote that its line never closes, so the quote is part of the value.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Works on the quoted values ForEachQuotedValue hands over, comparing two views of each: what the
// line holds (written) and what a read gives back (read). The return leaves the lambda, so it
// skips one value and not the rest.
void Check(ProfileLinter& lint) {
    lint.ForEachQuotedValue([&](const ProfileEntry& entry, const QuotedValue& value) {
        // A shorter read means the quotes were dropped as a pair. The search starts at 1 to step
        // over the opening quote: "Prices include VAT. with no closing quote is 20 bytes both ways
        // and has no second quote, so it is reported. A value with another such quote further in
        // is left alone.
        if (value.read.size() != value.written.size() || value.written.find(value.quote, 1) != std::string_view::npos)
            return;
        lint.AddAt(lint.RangeOf(value.written), Rule::UnbalancedQuote,
                   std::string(lint.Name(entry)) + " opens a quote (" + value.quote +
                       ") that the line never closes: the quote is part of the value; close it, or drop it");
    });
}

}  // namespace

extern const RuleDefinition kUnbalancedQuoteRule{
    Documented(
        {.rule = Rule::UnbalancedQuote,
         .code = "unbalanced-quote",
         .severity = Severity::Warning,
         .summary = "A value opens a quote that its line never closes, so the quote is part of the value.",
         .help = "Close the quote, or drop it.",
         .why = "A quote at the start of a value is dropped only together with a matching quote at its end. When the "
                "line never closes it, the quote stays part of the value: a tax text or an office name shows it to "
                "every customer, and a number or a country list holding it reads otherwise.",
         .bad = "[SalesInformation]\nTaxRates=\"Prices include VAT.\n",
         .good = "[SalesInformation]\nTaxRates=\"Prices include VAT.\"\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
