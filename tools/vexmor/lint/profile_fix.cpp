#include "vexmor/lint/profile_fix.h"

#include <algorithm>
#include <memory>

#include "vexmor/lint/rules.h"
#include "vexmor/lint/suppressions.h"

namespace vexmor::tool {
namespace {

// More rounds than any mend needs: each round mends what the one before left
// because it overlapped, and no mend undoes another.
constexpr int kMaxRounds = 16;

bool Overlap(const TextEdit& a, const TextEdit& b) {
    return a.offset < b.offset + b.length && b.offset < a.offset + a.length;
}

}  // namespace

bool IsFixable(const Finding& finding, bool unsafe) {
    const RuleInfo* rule = RuleByCode(finding.code);
    if (finding.fix.empty() || rule == nullptr) return false;
    return rule->fix == FixKind::Safe || (unsafe && rule->fix == FixKind::Unsafe);
}

AppliedFixes ApplyFixes(std::string_view text, const std::vector<Finding>& findings, bool unsafe) {
    std::vector<const Finding*> fixable;
    for (const Finding& finding : findings) {
        if (IsFixable(finding, unsafe)) fixable.push_back(&finding);
    }
    auto firstOffset = [](const Finding* finding) {
        return std::min_element(finding->fix.begin(), finding->fix.end(),
                                [](const TextEdit& a, const TextEdit& b) { return a.offset < b.offset; })
            ->offset;
    };
    std::stable_sort(fixable.begin(), fixable.end(),
                     [&](const Finding* a, const Finding* b) { return firstOffset(a) < firstOffset(b); });
    AppliedFixes applied;
    std::vector<const TextEdit*> edits;
    for (const Finding* finding : fixable) {
        const bool clashes = std::any_of(finding->fix.begin(), finding->fix.end(), [&](const TextEdit& edit) {
            return edit.offset + edit.length > text.size() ||
                   std::any_of(edits.begin(), edits.end(),
                               [&](const TextEdit* taken) { return Overlap(edit, *taken); });
        });
        if (clashes) continue;
        for (const TextEdit& edit : finding->fix) edits.push_back(&edit);
        ++applied.fixed;
    }
    // Insertions at one place stay in the order of their findings.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const TextEdit* a, const TextEdit* b) { return a->offset < b->offset; });
    std::size_t at = 0;
    for (const TextEdit* edit : edits) {
        applied.text.append(text.substr(at, edit->offset - at));
        applied.text += edit->text;
        at = edit->offset + edit->length;
    }
    applied.text.append(text.substr(at));
    return applied;
}

FixedProfile FixProfileText(std::string_view text, const RuleSelection& selection, bool unsafe) {
    FixedProfile fixed{std::string(text), 0, {}};
    for (int round = 0;; ++round) {
        const model::ProfileModel model(std::make_shared<const ProfileImage>(ProfileImage::FromBytes(fixed.text)));
        std::vector<Finding> findings = CheckProfile(model, selection);
        AppliedFixes applied = round < kMaxRounds ? ApplyFixes(fixed.text, findings, unsafe) : AppliedFixes{};
        if (applied.fixed == 0 || applied.text == fixed.text) {
            fixed.remaining = std::move(findings);
            return fixed;
        }
        fixed.text = std::move(applied.text);
        fixed.fixed += applied.fixed;
    }
}

}  // namespace vexmor::tool
