// Mends as edits of the parsed text: which of them can be made together, and
// the text once they are made.
#ifndef VEXMOR_TOOLS_LINT_TEXT_EDITS_H
#define VEXMOR_TOOLS_LINT_TEXT_EDITS_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/lint/profile_lint.h"

namespace vexmor::tool {

// Edits made together, none overlapping another: a finding's mend joins them
// only when none of its edits touches the bytes one of theirs replaces (an
// insertion touches none but when it falls inside a replaced stretch). Each
// question costs a look-up, so that ten thousand mends are sorted out at
// once.
class EditSet {
public:
    explicit EditSet(std::size_t textSize) : textSize_(textSize) {}

    // Whether `finding`'s edits stay inside the text and overlap none of the set.
    bool Fits(const Finding& finding) const;
    // Adds them, in the order of the findings added: insertions at one place
    // are made in that order.
    void Add(const Finding& finding);
    // The text with every edit of the set made.
    std::string Apply(std::string_view text) const;

private:
    bool Fits(const TextEdit& edit) const;

    std::size_t textSize_;
    std::map<std::uint32_t, std::uint32_t> ranges_;  // the replaced stretches, by start: their ends
    std::multiset<std::uint32_t> insertions_;
    std::vector<const TextEdit*> edits_;
};

// The indices of the findings that have a mend, by where their first edit
// stands (findings at one place keep their order): the order --fix weighs
// them in.
std::vector<std::size_t> MendsInTextOrder(const std::vector<Finding>& findings);

}  // namespace vexmor::tool

#endif
