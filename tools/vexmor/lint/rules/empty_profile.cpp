// empty-profile: the profile is empty, so every country gets the built-in office and the default web address.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    if (!TrimProfileBlanks(lint.Image().WholeText()).empty()) return;
    lint.AddWhole(Rule::EmptyProfile,
                  "the profile is empty: every country gets the built-in office and the default web address");
}

}  // namespace

extern const RuleDefinition kEmptyProfileRule{
    Documented(
        {.rule = Rule::EmptyProfile,
         .code = "empty-profile",
         .severity = Severity::Warning,
         .summary = "The profile is empty, so every country gets the built-in office and the default web address.",
         .help = "Give the profile its offices, or name the profile meant.",
         .why = "The library answers a profile that holds nothing as it answers a missing one: every country gets "
                "the built-in office's contacts and the default web address. An empty file is most often a failed "
                "copy or a wrong path, not the profile meant.",
         .bad = "",
         .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"}),
    RuleScope::Text, RuleReach::Profile, &Check};

}  // namespace vexmor::tool
