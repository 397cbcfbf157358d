// vexmor check --fix: the mends that the checks attach to their findings,
// applied to the profile's text, round by round until none is left.
#ifndef VEXMOR_TOOLS_LINT_PROFILE_FIX_H
#define VEXMOR_TOOLS_LINT_PROFILE_FIX_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/lint/profile_lint.h"
#include "vexmor/lint/rule_selection.h"

namespace vexmor::tool {

// Whether `finding` has a mend that may be applied: one measured safe (it
// changes no answer, fix_safety.h), or any with `unsafe`.
bool IsFixable(const Finding& finding, bool unsafe);

struct AppliedFixes {
    std::string text;
    std::size_t fixed = 0;  // findings whose mends were applied
};

// `text` with the fixable findings' mends applied, in the text's order; a
// finding whose edits overlap those of one applied already is left for the
// next round.
AppliedFixes ApplyFixes(std::string_view text, const std::vector<Finding>& findings, bool unsafe);

struct FixedProfile {
    std::string text;
    std::size_t fixed = 0;
    std::vector<Finding> remaining;  // CheckProfile of the fixed text
};

// The parsed text of a profile (ProfileImage::WholeText, which must parse to
// itself: no byte-order mark of its own) mended round by round, each round
// from CheckProfile of the last, until a round mends nothing. Without
// `unsafe`, each round's mends are also measured together: what it makes
// changes no answer.
FixedProfile FixProfileText(std::string_view text, const RuleSelection& selection, bool unsafe);

}  // namespace vexmor::tool

#endif
