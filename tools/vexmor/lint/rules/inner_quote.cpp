// inner-quote: the quotes at a value's two ends are dropped but those of their kind inside are kept, so the value reads
// otherwise than it looks.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    lint.ForEachQuotedValue([&](const ProfileEntry& entry, const QuotedValue& value) {
        if (value.read.size() == value.written.size() || value.read.find(value.quote) == std::string_view::npos) return;
        // Shown between quotes of the other kind: it holds some of this kind.
        const char other = value.quote == '"' ? '\'' : '"';
        lint.AddAt(lint.RangeOf(value.written), Rule::InnerQuote,
                   std::string(lint.Name(entry)) + " is read as " + Shown(value.read, other) +
                       ": the library drops the quotes (" + value.quote +
                       ") at the value's two ends and keeps those inside; to keep quotes inside, put " + other +
                       " around the value, else quote it once as a whole");
    });
}

}  // namespace

extern const RuleDefinition kInnerQuoteRule{
    Documented(
        {.rule = Rule::InnerQuote,
         .code = "inner-quote",
         .severity = Severity::Warning,
         .summary =
             "The quotes at a value's two ends are dropped but those of their kind inside are kept, so the value "
             "reads otherwise than it looks.",
         .help = "Put quotes of the other kind around the value, or quote it once as a whole.",
         .why = "The library drops one pair of matching quotes that stand at both ends of a value, and keeps every "
                "other quote. A country list written \"1080\"|\"1014\" looks like two quoted entries but is read as "
                "1080\"|\"1014, whose two entries match no country.",
         .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                "RegistrationLocalCountries=\"1080\"|\"1014\"\nRegistrationLocalPhoneNumber=030 5550 181\n",
         .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                 "RegistrationLocalCountries=1080|1014\nRegistrationLocalPhoneNumber=030 5550 181\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
