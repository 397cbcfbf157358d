// free-without-number: a toll-free setting is given for a number that the office leaves empty.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    // The walk pairs each toll-free setting with the number it belongs to and has already worked
    // out whether that number is missing, so the callback only has to filter and report.
    lint.ForEachFree([&](const ProfileEntry& entry, int slot, int number, bool noNumber) {
        // The setting's value plays no part: a 0 without its number is reported just as a 1 is.
        if (!noNumber) return;
        lint.AtKey(entry, Rule::FreeWithoutNumber,
                   KeyName(slot) + " is set, but there is no " + KeyName(number) + " for it to apply to");
    });
}

}  // namespace

// In the bad sample RegistrationLocalHelpFree belongs to RegistrationLocalHelpNumber. The group's
// RegistrationLocalPhoneNumber does not stand in for it, so the setting is reported until the help
// number itself is given.
extern const RuleDefinition kFreeWithoutNumberRule{
    Documented({.rule = Rule::FreeWithoutNumber,
                .code = "free-without-number",
                .severity = Severity::Warning,
                .summary = "A toll-free setting is given for a number that the office leaves empty.",
                .help = "Give the number, or remove the setting.",
                .why =
                    "A toll-free setting says whether the number of its name is free to call. Without that number it "
                    "applies to nothing; most often the number's key is misspelt, or the setting was copied from "
                    "another group.",
                .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                       "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n"
                       "RegistrationLocalHelpFree=1\n",
                .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                        "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n"
                        "RegistrationLocalHelpNumber=0800 5550 182\nRegistrationLocalHelpFree=1\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
