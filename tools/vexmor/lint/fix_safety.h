// Whether a mend is safe, measured rather than declared: the text with the
// mend made is read again and every answer compared with the original's
// (every country, both services, each contact with its office, toll-free
// flag and dial prefix, the web site, the tax text), as vexmor diff compares
// them. A mend that changes none is safe.
#ifndef VEXMOR_TOOLS_LINT_FIX_SAFETY_H
#define VEXMOR_TOOLS_LINT_FIX_SAFETY_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "vexmor/lint/profile_lint.h"
#include "vexmor/model/profile_model.h"

namespace vexmor::tool {

// "safe" or "unsafe" (also for one not measured): what JSON says of a mend.
const char* FixClassName(FixClass fixClass);

// Sets each mend's fixClass, and an unsafe one's fixChanges, for `findings`
// found in `model`'s text. The mends are measured together and a set is split
// only when it changes answers, so that mends that change nothing cost one
// reading of the text between them. Answers how many mended texts it read.
std::size_t MeasureFixes(const model::ProfileModel& model, std::vector<Finding>& findings);

// Mends that are made together and what they make.
struct MendsTogether {
    std::size_t applied = 0;  // of the mends offered
    std::string text;         // the mended text
    // Its model, whose answers were compared; null when nothing was applied.
    std::shared_ptr<const model::ProfileModel> model;
    std::size_t readings = 0;  // mended texts read on the way
};

// Of `mends` (findings of `model`'s text whose edits overlap no other's, in
// text order), the most that change no answer when made together: all of
// them unless together they change one, else those that a split finds can
// join the ones kept before them. Mends safe each alone may change answers
// together: a Countries key and a number key each renamed, say.
MendsTogether SafeTogether(const model::ProfileModel& model, const std::vector<const Finding*>& mends);

}  // namespace vexmor::tool

#endif
