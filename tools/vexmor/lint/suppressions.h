// The profile author's own word on findings: suppression comments, which the
// library reads as the comments they are.
//   ; vexmor-ignore CODE[,CODE...]       the next line that is no comment
//                                        and not blank
//   ; vexmor-ignore-file CODE[,CODE...]  the whole file, also the findings
//                                        about the profile as a whole
// Anything after the codes is a reason, for the reader.
#ifndef VEXMOR_TOOLS_LINT_SUPPRESSIONS_H
#define VEXMOR_TOOLS_LINT_SUPPRESSIONS_H

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include "profile/reader/profile_image.h"
#include "vexmor/lint/profile_lint.h"
#include "vexmor/lint/rule_selection.h"

namespace vexmor::tool {

// The findings that `selection` reports and the comments of `wholeText`
// leave standing, with the findings on the comments themselves: a code that
// suppresses nothing, a code that is no rule's. By line, the findings on the
// profile as a whole last.
std::vector<Finding> ApplySuppressions(std::string_view wholeText, std::vector<Finding> findings,
                                       const RuleSelection& selection);

// What vexmor check reports for a profile: LintProfile, then its comments
// and `selection`, each mend left measured (MeasureFixes). Once `stop` is set
// it stops early, its findings partial, for a caller that throws them away.
std::vector<Finding> CheckProfile(const model::ProfileModel& model, const RuleSelection& selection,
                                  const std::atomic<bool>* stop = nullptr);
// The same, linted with `memo` (LintProfile), which a run stopped early leaves as it was.
std::vector<Finding> CheckProfile(const model::ProfileModel& model, const RuleSelection& selection, SectionMemo& memo,
                                  const std::atomic<bool>* stop = nullptr);

}  // namespace vexmor::tool

#endif
