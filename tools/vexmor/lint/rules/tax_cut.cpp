// tax-cut: the tax text is longer than the record's TaxInformation keeps, or than GetTaxInformation hands  out.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Compares the length of the tax text with two limits, the longer one of GetTaxInformation and the
// shorter one of the record, and reports it once at most.
void Check(ProfileLinter& lint) {
    const ProfileEntry* tax = lint.Model().TaxEntry();
    // The null test has to come first, as the entry is used right after it. A key without a value
    // has nothing to cut, and a sales section that lint does not check is passed over.
    if (tax == nullptr || !tax->HasValue() || !lint.Checks(lint.Model().SalesSection())) return;
    // The length is in bytes, so a letter that takes two bytes counts twice.
    const std::size_t length = lint.Value(tax).size();
    // The longer limit is tested first, since a text over it is over both: 262 bytes are cut to
    // 259 by one and to 255 by the other, and a single finding says so.
    if (length > kValueBytes) {
        lint.AtValue(*tax, Rule::TaxCut,
                     "the tax text is " + std::to_string(length) +
                         " bytes long: GetTaxInformation hands out its first " + std::to_string(kValueBytes) +
                         ", the record's TaxInformation its first " + std::to_string(kTaxBytes));
    } else if (length > kTaxBytes) {
        // Only lengths from 256 to 259 get here; a text of exactly 255 bytes fits both and gives
        // no finding.
        lint.AtValue(*tax, Rule::TaxCut,
                     "the tax text is " + std::to_string(length) +
                         " bytes long: GetTaxInformation hands it out whole, the record's TaxInformation keeps its "
                         "first " +
                         std::to_string(kTaxBytes));
    }
}

}  // namespace

extern const RuleDefinition kTaxCutRule{
    // The bad text is 262 bytes long, just 3 over the longer limit, so shortening it even a little
    // would show the other message or none.
    Documented(
        {.rule = Rule::TaxCut,
         .code = "tax-cut",
         .severity = Severity::Warning,
         .summary = "The tax text is longer than the record's TaxInformation keeps, or than GetTaxInformation hands "
                    "out.",
         .help = "Shorten the tax text.",
         .why = "GetTaxInformation hands out at most the first 259 bytes of the tax text, and the record's "
                "TaxInformation field keeps its first 255: hosts get a longer text cut.",
         .bad = "[SalesInformation]\nTaxRates=Prices include VAT at the rate of the country the order is delivered "
                "to; orders delivered outside the European Union carry no VAT, but may be charged import duties and "
                "taxes by the country of delivery, which are due on delivery and which we cannot refund to you.\n",
         .good = "[SalesInformation]\nTaxRates=Prices include VAT; orders delivered outside the European Union may "
                 "be charged import duties on delivery.\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
