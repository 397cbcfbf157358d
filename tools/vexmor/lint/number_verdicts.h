// What libphonenumber makes of one number of an office, kept per text: its
// parse is most of a check's time, and the language server lints the same
// numbers again after every edit.
#pragma once

#include <phonenumbers/phonenumberutil.h>

#include <string>

namespace vexmor::tool::lint {

struct NumberVerdict {
    enum class Kind {
        NotANumber,      // no parse: `error` says why
        Invalid,         // parsed but in no range in use: `possibility` says why
        NationalPrefix,  // a foreign number that starts with `prefix`, which callers abroad do not dial
        Valid,           // of the kind `type`
    };
    Kind kind = Kind::NotANumber;
    i18n::phonenumbers::PhoneNumberUtil::ErrorType error = i18n::phonenumbers::PhoneNumberUtil::NO_PARSING_ERROR;
    i18n::phonenumbers::PhoneNumberUtil::ValidationResult possibility =
        i18n::phonenumbers::PhoneNumberUtil::IS_POSSIBLE;
    i18n::phonenumbers::PhoneNumberUtil::PhoneNumberType type = i18n::phonenumbers::PhoneNumberUtil::UNKNOWN;
    std::string prefix;
};

// `number` as dialled inside `region` when `local`, else as the national
// number behind +`callingCode`. The same arguments give the same verdict
// from a cache shared by every thread, which forgets all once it is large.
NumberVerdict JudgeNumber(const std::string& number, const std::string& region, const std::string& callingCode,
                          bool local);

}  // namespace vexmor::tool::lint
