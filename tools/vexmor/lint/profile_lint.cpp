// The linter's entry points: the checks in their order, and the findings sorted
// by line.
#include "vexmor/lint/profile_lint.h"

#include <algorithm>

#include "vexmor/lint/linter.h"

namespace vexmor::tool {

namespace lint {

std::vector<Finding> ProfileLinter::Run() {
    CheckBrokenHeaders();
    CheckTopKeys();
    CheckOffices();
    CheckUnlistedOffices();
    CheckWebSites();
    CheckSalesInformation();
    CheckRepeatedSections();
    CheckUnknownSections();
    CheckQuotes();
    CheckNulBytes();
    CheckControlCharacters();
    CheckTrailingBlanks();
    CheckWholeFile();
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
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

std::vector<Finding> LintProfileText(const ProfileImage& image) {
    return lint::ProfileLinter(image).Run();
}

std::vector<Finding> LintProfile(const std::shared_ptr<const ProfileImage>& image) {
    std::vector<Finding> findings = LintProfileText(*image);
    for (Finding& finding : LintResolvedContacts(image)) findings.push_back(std::move(finding));
    return findings;
}

}  // namespace vexmor::tool
