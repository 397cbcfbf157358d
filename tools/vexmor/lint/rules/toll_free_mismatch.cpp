// toll-free-mismatch: a number's toll-free flag disagrees with the kind of number libphonenumber knows it as.
#include "vexmor/lint/linter.h"
#include "vexmor/lint/office_numbers.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Each text carries its article, so that it fits after "is" in the messages. There is no default
// case, which lets a compiler warn when a kind is added to the enum and not here; Unknown leaves
// the switch for the text at the end.
std::string TypeName(NumberType type) {
    switch (type) {
        case NumberType::FixedLine: return "a fixed-line number";
        case NumberType::Mobile: return "a mobile number";
        case NumberType::FixedLineOrMobile: return "a fixed-line or mobile number";
        case NumberType::TollFree: return "a toll-free number";
        case NumberType::PremiumRate: return "a premium-rate number";
        case NumberType::SharedCost: return "a shared-cost number";
        case NumberType::Voip: return "a VoIP number";
        case NumberType::PersonalNumber: return "a personal number";
        case NumberType::Pager: return "a pager number";
        case NumberType::Uan: return "a company (UAN) number";
        case NumberType::Voicemail: return "a voicemail number";
        case NumberType::Unknown: break;
    }
    return "a number of no known kind";
}

// For each number judged, finds the Free key of the same contact and compares its flag with the
// kind libphonenumber gives. The two ways to disagree get different messages and may be marked in
// different places.
void Check(ProfileLinter& lint) {
    ForEachJudgedNumber(lint, [&](const JudgedNumber& judged) {
        // Only the kind of a valid number is compared with the flag.
        if (judged.verdict.kind != NumberVerdict::Kind::Valid) return;
        const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(judged.slot)];
        // The number's key tells its group and item, and these with the Free kind give the slot of
        // the flag that belongs to it.
        const int freeSlot = ContactKeySlot(key.group, key.item, OfficeKeyKind::Free);
        const ProfileEntry* free = judged.office->read[static_cast<std::size_t>(freeSlot)];
        // A missing flag counts as 0, and any number other than 0 as set, so a value of 2 flags
        // the call as free too.
        const bool flagged = ProfileIntOfValue(lint.Value(free), 0) != 0;
        const NumberType type = judged.verdict.type;
        // Every other kind counts as not free, shared-cost and unknown ones included, so a set
        // flag on one of them is reported.
        const bool tollFree = type == NumberType::TollFree;
        if (flagged == tollFree) return;
        const std::string freeName = KeyName(freeSlot);
        const std::string is =
            judged.Name() + " " + Shown(judged.number) + " is " + TypeName(type) + " " + judged.Where();
        if (tollFree) {
            const std::string message = is + ", but " + freeName + " is not 1: hosts show it as a charged number";
            // The finding marks the flag's value if there is one to change; with the key left out
            // or without a value, it marks the number instead.
            lint.AtValue(free != nullptr && free->HasValue() ? *free : *judged.entry, Rule::TollFreeMismatch, message);
        } else {
            // `free` cannot be null here: the flag is set in this branch, and a missing key reads
            // as 0. That holds only while the default given to ProfileIntOfValue above stays 0.
            lint.AtValue(*free, Rule::TollFreeMismatch,
                         freeName + " is " + Shown(ProfileLinter::ValueAsRead(lint.Value(free))) + ", so hosts show " +
                             judged.Name() + " as toll-free, but " + Shown(judged.number) + " is " + TypeName(type) +
                             " " + judged.Where());
        }
    });
}

}  // namespace

extern const RuleDefinition kTollFreeMismatchRule{
    // In the bad example the help number is toll-free and its flag is 0, so the finding lands on
    // that 0. The good one differs only in the flag.
    Documented(
        {.rule = Rule::TollFreeMismatch,
         .code = "toll-free-mismatch",
         .severity = Severity::Note,
         .summary = "A number's toll-free flag disagrees with the kind of number libphonenumber knows it as.",
         .help = "Set the number's Free key to 1 for a toll-free number, and to 0 (or leave it out) for any other.",
         .why = "Hosts tell their users whether a call is free from the flag alone. A toll-free number whose Free key "
                "is not 1 is shown as costing, and a premium-rate or ordinary number flagged 1 as free. The kind of "
                "number is libphonenumber's, and offices are skipped as for invalid-number.",
         .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                "RegistrationLocalCountries=1080\nRegistrationLocalHelpNumber=0800 5550 "
                "182\nRegistrationLocalHelpFree=0\n",
         .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                 "RegistrationLocalCountries=1080\nRegistrationLocalHelpNumber=0800 5550 "
                 "182\nRegistrationLocalHelpFree=1\n",
         .readsNumbers = true}),
    RuleScope::Answers, RuleReach::Section, &Check};

}  // namespace vexmor::tool
