// The linter's entry points: every rule of a scope, its findings sorted by line.
#include "vexmor/lint/profile_lint.h"

#include "vexmor/lint/linter.h"

namespace vexmor::tool {

const char* SeverityName(Severity severity) {
    switch (severity) {
        case Severity::Note: return "note";
        case Severity::Warning: return "warning";
        case Severity::Error: return "error";
    }
    return "error";
}

std::vector<Finding> LintProfileText(const model::ProfileModel& model) {
    return lint::ProfileLinter(model).Run(RuleScope::Text);
}

std::vector<Finding> LintProfile(const model::ProfileModel& model, const std::atomic<bool>* stop) {
    return lint::ProfileLinter(model).Run(RuleScope::Answers, stop);
}

}  // namespace vexmor::tool
