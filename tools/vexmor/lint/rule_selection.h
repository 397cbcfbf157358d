// Which rules a run of vexmor check reports: every rule, or only those that
// --select names, less those that --ignore names; a configuration file and
// its per-file ignores say the same.
#ifndef VEXMOR_TOOLS_LINT_RULE_SELECTION_H
#define VEXMOR_TOOLS_LINT_RULE_SELECTION_H

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "vexmor/lint/rules.h"

namespace vexmor::tool {

class RuleSelection {
public:
    RuleSelection() { on_.fill(true); }

    // Only `rules` from now on, less those dropped before or after.
    void Only(const std::vector<Rule>& rules) {
        std::array<bool, kCount> only{};
        for (Rule rule : rules) only[Index(rule)] = on_[Index(rule)];
        on_ = only;
    }
    void Drop(Rule rule) { on_[Index(rule)] = false; }

    bool Has(Rule rule) const { return on_[Index(rule)]; }
    // False for a code that is no rule's.
    bool Has(std::string_view code) const {
        const RuleInfo* info = RuleByCode(code);
        return info != nullptr && Has(info->rule);
    }

private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(Rule::Count);
    static constexpr std::size_t Index(Rule rule) { return static_cast<std::size_t>(rule); }
    std::array<bool, kCount> on_{};
};

}  // namespace vexmor::tool

#endif
