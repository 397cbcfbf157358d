// The number checker of a build without libphonenumber: it knows no region,
// so vexmor check asks it about no number, and says the number rules are
// not available rather than pass numbers as checked.
#include "vexmor/lint/number_checker.h"

namespace vexmor::tool::lint {

bool NumberCheckerAvailable() {
    return false;
}

// Never asked: no region has a calling code here. A caller that asks all
// the same gets no number, never a valid one.
NumberVerdict CheckNumber(const std::string&, const std::string&, const std::string&, bool) {
    return NumberVerdict{};
}

int CallingCodeOfRegion(std::string_view) {
    return 0;
}

char DigitReadAs(std::string_view) {
    return '\0';
}

}  // namespace vexmor::tool::lint
