// Every number of every office the library reads, as libphonenumber judges it
// in the office's country: its local numbers as dialled inside the country,
// its foreign ones as the national number that the record puts behind the
// country's calling code. The number rules' findings are views of these.
#ifndef VEXMOR_TOOLS_LINT_OFFICE_NUMBERS_H
#define VEXMOR_TOOLS_LINT_OFFICE_NUMBERS_H

#include <functional>
#include <string>

#include "vexmor/lint/linter.h"
#include "vexmor/lint/number_verdicts.h"

namespace vexmor::tool::lint {

struct JudgedNumber {
    const model::Office* office = nullptr;
    int slot = 0;  // its Number key
    const ProfileEntry* entry = nullptr;
    std::string number;  // as the record hands it to hosts, less what other rules speak of
    bool local = false;  // from a Local group
    NumberVerdict verdict;

    // The key's name, and the office country's region and calling code: one
    // per number of a big profile, so made when a message asks.
    std::string Name() const;
    std::string_view Region() const;
    std::string_view CallingCode() const { return office->country->callingCode; }
    std::string CountryName() const;
    // "in Germany (DE)", or "behind +49 (Germany)" for a foreign number.
    std::string Where() const;
};

// Each number of the offices read, in office and key order, that a region of
// libphonenumber's can judge; judged together, on several threads where
// there are many (JudgeNumbers).
std::vector<JudgedNumber> JudgeOfficeNumbers(const ProfileLinter& lint);

// The same, as the linter keeps them for every rule that asks.
inline void ForEachJudgedNumber(const ProfileLinter& lint, const std::function<void(const JudgedNumber&)>& onNumber) {
    for (const JudgedNumber& judged : lint.JudgedNumbers()) onNumber(judged);
}

}  // namespace vexmor::tool::lint

#endif
