#include "vexmor/lint/rule_lookup.h"

#include <algorithm>
#include <utility>

#include "profile/reader/profile_syntax.h"
#include "vexmor/lint/linter.h"
#include "vexmor/lint/rules.h"
#include "vexmor/text/edit_distance.h"

namespace vexmor::tool {
namespace {

// A code that starts with the text is as good as a one-letter slip.
std::size_t Distance(std::string_view text, std::string_view code) {
    const std::string wanted = Lower(text);
    return !wanted.empty() && code.starts_with(wanted) ? 1 : EditDistance(wanted, code);
}

}  // namespace

const RuleInfo* RuleNamed(std::string_view typed) {
    const std::string wanted = Lower(TrimProfileBlanks(typed));
    for (const RuleInfo& info : AllRules()) {
        if (Lower(info.code) == wanted) return &info;
    }
    return nullptr;
}

std::vector<std::string> ClosestRuleCodes(std::string_view text, std::size_t count) {
    std::vector<std::pair<std::size_t, std::string_view>> scored;
    for (const RuleInfo& info : AllRules()) scored.emplace_back(Distance(text, info.code), info.code);
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < scored.size() && i < count; ++i) codes.emplace_back(scored[i].second);
    return codes;
}

std::string NearRuleCode(std::string_view text) {
    const std::vector<std::string> closest = ClosestRuleCodes(text, 1);
    const std::size_t allowed = std::max<std::size_t>(2, text.size() / 5);
    return Distance(text, closest.front()) <= allowed ? closest.front() : "";
}

std::string UnknownRuleMessage(std::string_view typed) {
    const std::string_view text = TrimProfileBlanks(typed);
    std::string closest;
    for (const std::string& code : ClosestRuleCodes(text, 3)) closest += (closest.empty() ? "" : ", ") + code;
    return "unknown rule " + lint::Shown(text) + "; closest codes: " + closest + " (see 'vexmor check --list-rules')";
}

}  // namespace vexmor::tool
