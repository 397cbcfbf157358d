#include "vexmor/lint/profile_fix.h"

#include <memory>

#include "vexmor/lint/fix_safety.h"
#include "vexmor/lint/suppressions.h"
#include "vexmor/lint/text_edits.h"

namespace vexmor::tool {
namespace {

// More rounds than any mend needs: each round mends what the one before left
// because it overlapped, and no mend undoes another.
constexpr int kMaxRounds = 16;

// The fixable findings whose edits clash with none before them, in text order.
std::vector<const Finding*> RoundMends(const std::vector<Finding>& findings, bool unsafe, EditSet& edits) {
    std::vector<const Finding*> chosen;
    for (const std::size_t index : MendsInTextOrder(findings)) {
        const Finding& finding = findings[index];
        if (!IsFixable(finding, unsafe) || !edits.Fits(finding)) continue;
        edits.Add(finding);
        chosen.push_back(&finding);
    }
    return chosen;
}

}  // namespace

bool IsFixable(const Finding& finding, bool unsafe) {
    return !finding.fix.empty() && (unsafe || finding.fixClass == FixClass::Safe);
}

AppliedFixes ApplyFixes(std::string_view text, const std::vector<Finding>& findings, bool unsafe) {
    EditSet edits(text.size());
    const std::vector<const Finding*> chosen = RoundMends(findings, unsafe, edits);
    return {edits.Apply(text), chosen.size()};
}

FixedProfile FixProfileText(std::string_view text, const RuleSelection& selection, bool unsafe) {
    FixedProfile fixed{std::string(text), 0, {}};
    std::shared_ptr<const model::ProfileModel> model = model::ModelOfBytes(fixed.text);
    for (int round = 0;; ++round) {
        // CheckProfile, measuring the mends only where that decides: --unsafe-fixes
        // makes every mend, and only those it leaves are reported with a measure.
        std::vector<Finding> findings = ApplySuppressions(model->Image().WholeText(), LintProfile(*model), selection);
        if (!unsafe) MeasureFixes(*model, findings);
        EditSet edits(fixed.text.size());
        const std::vector<const Finding*> chosen =
            round < kMaxRounds ? RoundMends(findings, unsafe, edits) : std::vector<const Finding*>();
        std::string next;
        std::size_t applied = chosen.size();
        std::shared_ptr<const model::ProfileModel> nextModel;
        if (unsafe) {
            next = edits.Apply(fixed.text);
        } else {
            // Each is safe alone; what is made together must be safe together.
            MendsTogether together = SafeTogether(*model, chosen);
            next = std::move(together.text);
            applied = together.applied;
            nextModel = std::move(together.model);
        }
        if (applied == 0 || next == fixed.text) {
            if (unsafe) MeasureFixes(*model, findings);
            fixed.remaining = std::move(findings);
            return fixed;
        }
        fixed.text = std::move(next);
        fixed.fixed += applied;
        // The model whose answers were compared serves the next round.
        model = nextModel ? std::move(nextModel) : model::ModelOfBytes(fixed.text);
    }
}

}  // namespace vexmor::tool
