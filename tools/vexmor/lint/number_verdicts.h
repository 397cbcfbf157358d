// What the number checker (libphonenumber) makes of one number of an office, kept per text: its
// parse is most of a check's time, and the language server lints the same
// numbers again after every edit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/lint/number_checker.h"

namespace vexmor::tool::lint {

// `number` as dialled inside `region` when `local`, else as the national
// number behind +`callingCode`. The same arguments give the same verdict
// from a cache shared by every thread, which forgets all once it is large.
NumberVerdict JudgeNumber(const std::string& number, const std::string& region, const std::string& callingCode,
                          bool local);

// One number to judge, as JudgeNumber takes it.
struct NumberQuestion {
    std::string number;
    std::string region;
    std::string callingCode;
    bool local = false;
};

// JudgeNumber for each question, in their order: those the cache does not
// know yet are judged on several threads when there are many, so a big
// profile's first check takes a fraction of the time on a machine of several
// cores; the verdicts are the same whichever thread gives them.
// `threads` 0 takes the machine's cores; tests set it.
std::vector<NumberVerdict> JudgeNumbers(const std::vector<NumberQuestion>& questions, std::size_t threads = 0);

// Forgets every verdict kept, so that a test can judge the same numbers again.
void ForgetNumberVerdicts();

// The digits of a number's UTF-8 text that libphonenumber reads as 0 to 9
// though they are none (٣, ۳, ３: any Unicode decimal digit but ASCII's): it
// judges such a number by the digits they stand for, while hosts get their
// bytes as they are.
struct ForeignDigits {
    std::size_t count = 0;  // how many the text holds
    std::size_t first = 0;  // the first one's offset and bytes, when there is one
    std::size_t bytes = 0;
    std::uint32_t codePoint = 0;
    char ascii = 0;  // the digit libphonenumber reads it as
};
ForeignDigits FindForeignDigits(std::string_view text);

}  // namespace vexmor::tool::lint
