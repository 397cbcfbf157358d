// non-ascii-digit: a number is written in digits other than 0 to 9, which libphonenumber reads but hosts get as they
// stand.
#include <cstdio>

#include "vexmor/lint/linter.h"
#include "vexmor/lint/number_verdicts.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Spells a code point in the U+ form: %04X pads to four hex digits and lets longer ones through,
// so 0x660 gives U+0660 and 0x1D7CE gives U+1D7CE.
std::string CodePointName(char32_t codePoint) {
    // "U+", at most eight hex digits of a 32-bit value and the closing NUL need 11 bytes, so 16
    // hold any code point.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

// Looks at the number keys of the offices and reports a number at most once, however many foreign
// digits it holds: the first is marked and named, the others are only counted in the message.
void Check(ProfileLinter& lint) {
    lint.ForEachOfficeEntry(OfficeKeyKind::Number, [&](const model::Office&, const ProfileEntry& entry, int slot) {
        // What the record hands to hosts: the digits libphonenumber judges are these.
        const std::string_view handed = lint.Model().RecordText(&entry, kNumberBytes);
        // The positions found here are byte offsets into `handed`, not character counts, and are
        // added to its offset in the file below. `handed` therefore has to stay a view of the
        // profile's own text.
        const ForeignDigits digits = FindForeignDigits(handed);
        if (digits.count == 0) return;
        // In the bad example below, three of the digits are foreign: the finding covers U+0660,
        // read as 0, and the message counts 2 more.
        lint.AddAt({lint.OffsetOf(handed) + static_cast<std::uint32_t>(digits.first),
                    static_cast<std::uint32_t>(digits.bytes)},
                   Rule::NonAsciiDigit,
                   KeyName(slot) + " holds " + Shown(handed.substr(digits.first, digits.bytes)) + " (" +
                       CodePointName(digits.codePoint) + "), which libphonenumber reads as " + digits.ascii +
                       (digits.count == 1 ? ", a digit other than 0 to 9"
                                          : ", and " + Plural(digits.count - 1, "more digit") + " other than 0 to 9") +
                       ": hosts get the number as written, which they show in their own code page and a modem "
                       "cannot dial; write it in 0 to 9");
    });
}

}  // namespace

// A const at namespace scope is local to its file unless declared extern, and the rule has to be
// reachable by name from outside.
extern const RuleDefinition kNonAsciiDigitRule{
    Documented({.rule = Rule::NonAsciiDigit,
                .code = "non-ascii-digit",
                .severity = Severity::Warning,
                .summary = "A number is written in digits other than 0 to 9, which libphonenumber reads but hosts get "
                           "as they stand.",
                .help = "Write the number in the digits 0 to 9.",
                .why = "libphonenumber reads every Unicode decimal digit (Arabic-Indic, Persian, full-width and the "
                       "others) as the digit 0 to 9 it stands for, so the number check finds such a number valid. The "
                       "library hands hosts the number's bytes as they are: they show them in their own code page, "
                       "most often as garbage, and a modem cannot dial them.",
                .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                       "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=\u0660\u0663\u0660 5550 181\n",
                .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                        "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n",
                .readsNumbers = true}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
