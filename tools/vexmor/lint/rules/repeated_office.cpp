// repeated-office: [Offices] lists an office again, and reading it twice adds nothing.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// The model keeps a repeated listing as an office of its own and marks it, so this check only has
// to pick those out. An office listed three times gives two findings.
void Check(ProfileLinter& lint) {
    for (const model::Office& office : lint.Model().Offices()) {
        if (!office.IsRepeat()) continue;
        lint.AtKey(*office.listing, Rule::RepeatedOffice,
                   "office " + std::string(office.name) + " is listed again (first on line " +
                       std::to_string(lint.Line(*office.first->listing)) + "): reading it twice adds nothing");
    }
}

}  // namespace

// The model makes the comparison of names, so a change to what counts as the same office belongs
// there and not in this rule.
extern const RuleDefinition kRepeatedOfficeRule{
    Documented({.rule = Rule::RepeatedOffice,
                .code = "repeated-office",
                .severity = Severity::Warning,
                .summary = "[Offices] lists an office again, and reading it twice adds nothing.",
                .help = "Remove the repeated line.",
                .why =
                    "The offices are consulted in the order [Offices] lists them, names compared in any letter case. "
                    "An office listed a second time gives nothing it did not give the first time; often another "
                    "office was meant.",
                .bad = "[Offices]\nBerlin=\nberlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n",
                .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"}),
    RuleScope::Text, RuleReach::Profile, &Check};

}  // namespace vexmor::tool
