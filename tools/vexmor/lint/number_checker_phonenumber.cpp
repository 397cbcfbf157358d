// The number checker over libphonenumber.
#include <phonenumbers/phonenumberutil.h>

#include "vexmor/lint/number_checker.h"

namespace vexmor::tool::lint {
namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

// Only ASCII letters count. CheckNumber needs this because parsing can turn letters into keypad
// digits while NormalizeDigitsOnly drops them, so the two digit strings could not be compared.
bool HasLetters(const std::string& text) {
    for (const char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    }
    return false;
}

// With no default label, a value outside the listed ones leaves the switch and becomes NotANumber,
// so an unknown error still reads as a failed parse.
NumberParseError ParseErrorOf(PhoneNumberUtil::ErrorType error) {
    switch (error) {
        case PhoneNumberUtil::NO_PARSING_ERROR: return NumberParseError::None;
        case PhoneNumberUtil::INVALID_COUNTRY_CODE_ERROR: return NumberParseError::InvalidCountryCode;
        case PhoneNumberUtil::NOT_A_NUMBER: return NumberParseError::NotANumber;
        case PhoneNumberUtil::TOO_SHORT_AFTER_IDD: return NumberParseError::TooShortAfterIdd;
        case PhoneNumberUtil::TOO_SHORT_NSN: return NumberParseError::TooShortNsn;
        case PhoneNumberUtil::TOO_LONG_NSN: return NumberParseError::TooLongNsn;
    }
    return NumberParseError::NotANumber;
}

NumberPossibility PossibilityOf(PhoneNumberUtil::ValidationResult result) {
    switch (result) {
        case PhoneNumberUtil::IS_POSSIBLE: return NumberPossibility::IsPossible;
        case PhoneNumberUtil::IS_POSSIBLE_LOCAL_ONLY: return NumberPossibility::IsPossibleLocalOnly;
        case PhoneNumberUtil::INVALID_COUNTRY_CODE: return NumberPossibility::InvalidCountryCode;
        case PhoneNumberUtil::TOO_SHORT: return NumberPossibility::TooShort;
        case PhoneNumberUtil::INVALID_LENGTH: return NumberPossibility::InvalidLength;
        case PhoneNumberUtil::TOO_LONG: return NumberPossibility::TooLong;
    }
    return NumberPossibility::InvalidLength;
}

// UNKNOWN breaks out to share the final return with values the switch does not list.
NumberType TypeOf(PhoneNumberUtil::PhoneNumberType type) {
    switch (type) {
        case PhoneNumberUtil::FIXED_LINE: return NumberType::FixedLine;
        case PhoneNumberUtil::MOBILE: return NumberType::Mobile;
        case PhoneNumberUtil::FIXED_LINE_OR_MOBILE: return NumberType::FixedLineOrMobile;
        case PhoneNumberUtil::TOLL_FREE: return NumberType::TollFree;
        case PhoneNumberUtil::PREMIUM_RATE: return NumberType::PremiumRate;
        case PhoneNumberUtil::SHARED_COST: return NumberType::SharedCost;
        case PhoneNumberUtil::VOIP: return NumberType::Voip;
        case PhoneNumberUtil::PERSONAL_NUMBER: return NumberType::PersonalNumber;
        case PhoneNumberUtil::PAGER: return NumberType::Pager;
        case PhoneNumberUtil::UAN: return NumberType::Uan;
        case PhoneNumberUtil::VOICEMAIL: return NumberType::Voicemail;
        case PhoneNumberUtil::UNKNOWN: break;
    }
    return NumberType::Unknown;
}

}  // namespace

bool NumberCheckerAvailable() {
    return true;
}

// Works in stages, each returning early: parse, range check, national prefix, then type. A field
// that a stage does not reach keeps its default from NumberVerdict.
NumberVerdict CheckNumber(const std::string& number, const std::string& region, const std::string& callingCode,
                          bool local) {
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    NumberVerdict verdict;
    PhoneNumber parsed;
    // "ZZ" is libphonenumber's unknown region, so the text must bring its own "+" and calling
    // code: "44" and "2079460000" are parsed as "+442079460000". A local number takes its country
    // from `region`, and `callingCode` goes unused.
    const PhoneNumberUtil::ErrorType error =
        local ? util.Parse(number, region, &parsed) : util.Parse("+" + callingCode + number, "ZZ", &parsed);
    verdict.error = ParseErrorOf(error);
    if (error != PhoneNumberUtil::NO_PARSING_ERROR) return verdict;
    if (!util.IsValidNumber(parsed)) {
        verdict.kind = NumberVerdict::Kind::Invalid;
        // This can still be IsPossible: a number may have a fitting length and lie in no range in
        // use.
        verdict.possibility = PossibilityOf(util.IsPossibleNumberWithReason(parsed));
        return verdict;
    }
    // A local number may rightly start with the national prefix. An extension's digits would end
    // `written` but are not part of `national`, so the suffix test below would not hold.
    if (!local && !parsed.has_extension() && !HasLetters(number)) {
        // libphonenumber drops a national prefix that a caller abroad
        // would dial behind the calling code all the same.
        std::string written = number;
        util.NormalizeDigitsOnly(&written);
        std::string national;
        // Leading zeros that belong to the number itself, as in Italy, are kept here and so are
        // not taken for a prefix.
        util.GetNationalSignificantNumber(parsed, &national);
        // For "020 7946 0000" behind 44, `written` is "02079460000" and `national` is
        // "2079460000", which leaves the prefix "0". The size test keeps the prefix from being
        // empty.
        if (written.size() > national.size() && written.ends_with(national)) {
            verdict.kind = NumberVerdict::Kind::NationalPrefix;
            verdict.prefix = written.substr(0, written.size() - national.size());
            return verdict;
        }
    }
    verdict.kind = NumberVerdict::Kind::Valid;
    verdict.type = TypeOf(util.GetNumberType(parsed));
    return verdict;
}

int CallingCodeOfRegion(std::string_view region) {
    return PhoneNumberUtil::GetInstance()->GetCountryCodeForRegion(std::string(region));
}

char DigitReadAs(std::string_view character) {
    // libphonenumber's own table of digits: what it reads as one.
    std::string digit(character);
    PhoneNumberUtil::GetInstance()->NormalizeDigitsOnly(&digit);
    // A digit of any script shrinks to one ASCII byte, while other characters are removed and
    // leave an empty string.
    return digit.size() == 1 ? digit[0] : '\0';
}

}  // namespace vexmor::tool::lint
