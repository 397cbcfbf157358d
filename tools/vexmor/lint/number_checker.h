// Seam: what reads a telephone number for vexmor check. With libphonenumber
// where the build has it; a build without it judges no number, and says so
// rather than pass numbers as checked.
#ifndef VEXMOR_TOOLS_LINT_NUMBER_CHECKER_H
#define VEXMOR_TOOLS_LINT_NUMBER_CHECKER_H

#include <cstdint>
#include <string>
#include <string_view>

namespace vexmor::tool::lint {

// Why a text is no number at all.
enum class NumberParseError : std::uint8_t {
    None,
    InvalidCountryCode,
    NotANumber,
    TooShortAfterIdd,
    TooShortNsn,
    TooLongNsn,
};

// Whether a number's length can be one of its country's.
enum class NumberPossibility : std::uint8_t {
    IsPossible,
    IsPossibleLocalOnly,
    InvalidCountryCode,
    TooShort,
    InvalidLength,
    TooLong,
};

enum class NumberType : std::uint8_t {
    FixedLine,
    Mobile,
    FixedLineOrMobile,
    TollFree,
    PremiumRate,
    SharedCost,
    Voip,
    PersonalNumber,
    Pager,
    Uan,
    Voicemail,
    Unknown,
};

struct NumberVerdict {
    enum class Kind {
        NotANumber,      // no parse: `error` says why
        Invalid,         // parsed but in no range in use: `possibility` says why
        NationalPrefix,  // a foreign number that starts with `prefix`, which callers abroad do not dial
        Valid,           // of the kind `type`
    };
    Kind kind = Kind::NotANumber;
    NumberParseError error = NumberParseError::None;
    NumberPossibility possibility = NumberPossibility::IsPossible;
    NumberType type = NumberType::Unknown;
    std::string prefix;
};

// Whether this build reads numbers at all. Without a checker no number is
// judged: CallingCodeOfRegion gives 0 for every region, so no office's
// numbers are asked about.
bool NumberCheckerAvailable();

// `number` as dialled inside `region` when `local`, else as the national
// number behind +`callingCode`.
NumberVerdict CheckNumber(const std::string& number, const std::string& region, const std::string& callingCode,
                          bool local);

// The calling code the checker knows for an ISO 3166 region; 0 for none.
int CallingCodeOfRegion(std::string_view region);

// The ASCII digit the checker reads one UTF-8 character (not ASCII) as; 0
// when it reads it as no digit.
char DigitReadAs(std::string_view character);

}  // namespace vexmor::tool::lint

#endif
