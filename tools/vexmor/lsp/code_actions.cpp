// Code actions: one quick fix per finding with a mend, since here the user
// chooses each. A mend that changes no answer is preferred, as --fix makes
// it; one that changes answers says which in its title, as --unsafe-fixes
// would make it.
#include <algorithm>

#include "profile/reader/profile_syntax.h"
#include "vexmor/lsp/features.h"
#include "vexmor/matrix/change_brief.h"

namespace vexmor::tool::lsp {
namespace {

// "Write 1080 for 01080", "Add [OfficeParis]", "Remove the blanks at the line's end".
std::string Title(const Analysis& analysis, const Finding& finding) {
    const TextEdit& edit = finding.fix.front();
    const std::string_view old = analysis.Text().substr(edit.offset, edit.length);
    if (edit.text.empty()) {
        return TrimProfileBlanks(old).empty() ? "Remove the blanks at the line's end"
                                              : "Remove \"" + std::string(old) + "\"";
    }
    if (edit.length == 0) {
        std::string_view added = TrimProfileBlanks(edit.text);
        added = added.substr(0, added.find_first_of("\r\n"));
        return "Add " + std::string(added);
    }
    return "Write " + edit.text + " for " + std::string(old);
}

}  // namespace

Json CodeActions(const Analysis& analysis, Range range, const std::string& uri) {
    Json actions = Json::array();
    const std::vector<Finding>& findings = analysis.Findings();
    for (const Finding& finding : findings) {
        // A mend whose effect on the answers is not known is not offered.
        if (finding.fix.empty() || finding.fixClass == FixClass::Unmeasured) continue;
        const std::uint32_t line = finding.line == 0 ? 0 : finding.line - 1;
        if (line < range.start.line || line > range.end.line) continue;
        Json edits = Json::array();
        for (const TextEdit& edit : finding.fix) {
            edits.push_back(
                {{"range", analysis.RangeOf(edit.offset, edit.offset + edit.length)}, {"newText", edit.text}});
        }
        const bool safe = finding.fixClass == FixClass::Safe;
        std::string title = Title(analysis, finding);
        if (!finding.fixChanges.empty()) title += " (changes " + ChangesInBrief(finding.fixChanges) + ")";
        actions.push_back({{"title", std::move(title)},
                           {"kind", "quickfix"},
                           {"diagnostics", Json::array({DiagnosticOf(analysis, finding)})},
                           {"isPreferred", safe},
                           {"edit", {{"changes", {{uri, std::move(edits)}}}}}});
    }
    return actions;
}

}  // namespace vexmor::tool::lsp
