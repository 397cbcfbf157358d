// invalid-number: a number is no valid number of its office's country to libphonenumber.
#include "vexmor/lint/linter.h"
#include "vexmor/lint/office_numbers.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Why a text is no number at all.
std::string ParseProblem(NumberParseError error) {
    // Gives the end of a sentence that Check starts, so each text must read on after "is no valid
    // number ...: ". There is no default, which lets a compiler warn when an enumerator is added
    // and not handled.
    switch (error) {
        case NumberParseError::InvalidCountryCode: return "it has no valid calling code";
        case NumberParseError::NotANumber: return "it is not a telephone number";
        case NumberParseError::TooShortAfterIdd: return "it is too short after its international prefix";
        case NumberParseError::TooShortNsn: return "it is too short";
        case NumberParseError::TooLongNsn: return "it is too long";
        // No error leaves nothing to explain, so None shares the general text below with any value
        // outside the enumeration.
        case NumberParseError::None: break;
    }
    return "it cannot be read as a number";
}

// Why a number read is not valid, by its length.
std::string LengthProblem(NumberPossibility result) {
    // Length is only one reason for a number to be invalid, so this result explains a verdict
    // already reached and never overturns it.
    switch (result) {
        // The length fits here, yet the verdict was Invalid, so what remains is that the digits
        // fall in no range in use.
        case NumberPossibility::IsPossible: return "no range of numbers in use there matches it";
        case NumberPossibility::IsPossibleLocalOnly:
            return "it is too short for a whole number: it could only be dialled within its area";
        case NumberPossibility::InvalidCountryCode: return "its calling code is no country's";
        case NumberPossibility::TooShort: return "it is too short";
        case NumberPossibility::InvalidLength: return "no number there has its length";
        case NumberPossibility::TooLong: return "it is too long";
    }
    return "it is no valid number";
}

// The judging is done before the callback runs: each number arrives with its verdict, and this
// code only turns that into words. All findings are placed on the value, as that is what has to
// change.
void Check(ProfileLinter& lint) {
    ForEachJudgedNumber(lint, [&](const JudgedNumber& judged) {
        // Built on demand, so valid numbers, the usual case, cost no text. Two of the verdicts
        // share this opening.
        const auto invalid = [&] {
            return judged.Name() + " " + Shown(judged.number) + " is no valid number " + judged.Where() + ": ";
        };
        // The verdict's kind says which of its other fields to read: error for NotANumber,
        // possibility for Invalid, prefix for NationalPrefix.
        switch (judged.verdict.kind) {
            case NumberVerdict::Kind::NotANumber:
                lint.AtValue(*judged.entry, Rule::InvalidNumber, invalid() + ParseProblem(judged.verdict.error));
                break;
            case NumberVerdict::Kind::Invalid:
                lint.AtValue(*judged.entry, Rule::InvalidNumber, invalid() + LengthProblem(judged.verdict.possibility));
                break;
            case NumberVerdict::Kind::NationalPrefix:
                // Has its own wording because the remedy is known. Take a German Foreign number
                // written 030 5550 183: the calling code goes ahead of it unchanged, giving +49
                // 030 5550 183, while 30 5550 183 gives the +49 30 5550 183 that was meant.
                lint.AtValue(*judged.entry, Rule::InvalidNumber,
                             judged.Name() + " " + Shown(judged.number) + " starts with " + judged.verdict.prefix +
                                 ", the prefix that only callers inside " + judged.CountryName() +
                                 " dial: callers abroad get it behind +" + std::string(judged.CallingCode()) +
                                 " as it stands; leave it out");
                break;
            // Named though it does nothing, so that the switch covers every kind.
            case NumberVerdict::Kind::Valid: break;
        }
    });
}

}  // namespace

// readsNumbers marks the rule as one whose findings rest on libphonenumber, so they can change
// with its metadata while the profile stays the same. The two samples differ in one digit: 020
// 7946 019 has ten, 020 7946 0190 has eleven.
extern const RuleDefinition kInvalidNumberRule{
    Documented(
        {.rule = Rule::InvalidNumber,
         .code = "invalid-number",
         .severity = Severity::Warning,
         .summary = "A number is no valid number of its office's country to libphonenumber.",
         .help = "Correct the number; for a number that is real but newer than libphonenumber's metadata, put a line "
                 "'; vexmor-ignore invalid-number' right above it.",
         .why = "The numbers are what customers dial. A Local group's number is read as dialled inside the office's "
                "country, a Foreign group's as dialled behind the country's calling code, with libphonenumber's "
                "metadata (the system's, Debian 12's 8.12). Offices whose country has no region in the country "
                "table, or another calling code there than libphonenumber's, are not checked.",
         .bad = "[Offices]\nLondon=\n\n[OfficeLondon]\nOffice=Example Ltd\nCountry=1220\n"
                "RegistrationLocalCountries=1220\nRegistrationLocalPhoneNumber=020 7946 019\n",
         .good = "[Offices]\nLondon=\n\n[OfficeLondon]\nOffice=Example Ltd\nCountry=1220\n"
                 "RegistrationLocalCountries=1220\nRegistrationLocalPhoneNumber=020 7946 0190\n",
         .readsNumbers = true}),
    RuleScope::Answers, RuleReach::Section, &Check};

}  // namespace vexmor::tool
