// free-value: a toll-free setting is neither 0 nor 1, and is read as the number it starts with, 0 when none.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    lint.ForEachFree([&](const ProfileEntry& entry, int slot, int, bool) {
        // GetPrivateProfileIntA's way: the text first, cut to its buffer; no
        // text gives the default, 0.
        const std::string_view value = lint.Value(&entry);
        const std::string_view text = CutLikeGetInt(value);
        if (text.empty() || text == "0" || text == "1") return;
        lint.AtValue(entry, Rule::FreeValue,
                     KeyName(slot) + " is " + Shown(value) + ", read as " + std::to_string(ParseProfileInt(text)) +
                         ": write 1 for toll-free, 0 for not");
    });
}

}  // namespace

extern const RuleDefinition kFreeValueRule{
    Documented(
        {.rule = Rule::FreeValue,
         .code = "free-value",
         .severity = Severity::Warning,
         .summary = "A toll-free setting is neither 0 nor 1, and is read as the number it starts with, 0 when none.",
         .help = "Write 1 for toll-free, 0 for not.",
         .why = "A toll-free setting is read as a whole number, from its first characters: yes and true are read "
                "as 0, so the number shows as one that costs, and 2 is handed on to hosts as 2.",
         .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                "InstantSalesLocalCountries=1080\nInstantSalesLocalHelpNumber=0800 5550 182\n"
                "InstantSalesLocalHelpFree=yes\n",
         .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                 "InstantSalesLocalCountries=1080\nInstantSalesLocalHelpNumber=0800 5550 182\n"
                 "InstantSalesLocalHelpFree=1\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
