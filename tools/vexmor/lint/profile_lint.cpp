// The linter's entry points: the checks in their order, and the findings sorted
// by line.
#include "vexmor/lint/profile_lint.h"

#include <algorithm>
#include <tuple>

#include "vexmor/lint/linter.h"

namespace vexmor::tool {

namespace lint {
namespace {

// By line and on a line by column, the findings on the profile as a whole
// last.
void SortByLine(std::vector<Finding>& findings, bool wholeProfileLast) {
    std::stable_sort(findings.begin(), findings.end(), [wholeProfileLast](const Finding& a, const Finding& b) {
        return std::tuple(wholeProfileLast && a.line == 0, a.line, a.column) <
               std::tuple(wholeProfileLast && b.line == 0, b.line, b.column);
    });
}

}  // namespace

void ProfileLinter::RunTextChecks() {
    CheckBrokenHeaders();
    CheckTopKeys();
    CheckOffices();
    CheckUnlistedOffices();
    CheckWebSites();
    CheckSalesInformation();
    CheckRepeatedSections();
    CheckUnknownSections();
    CheckQuotes();
    CheckSemicolons();
    CheckNulBytes();
    CheckControlCharacters();
    CheckTrailingBlanks();
    CheckWholeFile();
}

std::vector<Finding> ProfileLinter::Run() {
    RunTextChecks();
    SortByLine(findings_, false);
    return std::move(findings_);
}

std::vector<Finding> ProfileLinter::RunWhole() {
    RunTextChecks();
    CheckNumbers();
    CheckOfficesAnswered();
    for (Finding& finding : EmptyContacts(model_.Answers())) findings_.push_back(std::move(finding));
    SortByLine(findings_, true);
    return std::move(findings_);
}

}  // namespace lint

const char* SeverityName(Severity severity) {
    switch (severity) {
        case Severity::Note: return "note";
        case Severity::Warning: return "warning";
        case Severity::Error: return "error";
    }
    return "error";
}

std::vector<Finding> LintProfileText(const model::ProfileModel& model) {
    return lint::ProfileLinter(model).Run();
}

std::vector<Finding> LintProfile(const model::ProfileModel& model) {
    return lint::ProfileLinter(model).RunWhole();
}

}  // namespace vexmor::tool
