// The rules' registry: each rule's definition, from the file of its code, in
// the order rules/rule_list.inc gives.
#include "vexmor/lint/rules.h"

#include <array>
#include <string>
#include <vector>

#include "vexmor/lint/number_checker.h"

namespace vexmor::tool {
namespace {

constexpr std::size_t kRuleCount = static_cast<std::size_t>(Rule::Count);

const std::array<const RuleDefinition*, kRuleCount> kDefinitions = {
#define VEXMOR_RULE(id) &k##id##Rule,
#include "vexmor/lint/rules/rule_list.inc"
#undef VEXMOR_RULE
};

const std::vector<std::reference_wrapper<const RuleInfo>> kInfos = [] {
    std::vector<std::reference_wrapper<const RuleInfo>> infos;
    for (const RuleDefinition* definition : kDefinitions) infos.emplace_back(definition->info);
    return infos;
}();

}  // namespace

std::span<const RuleDefinition* const> RuleDefinitions() {
    return kDefinitions;
}

std::span<const std::reference_wrapper<const RuleInfo>> AllRules() {
    return kInfos;
}

const RuleInfo& RuleOf(Rule rule) {
    return kDefinitions[static_cast<std::size_t>(rule)]->info;
}

const RuleInfo* RuleByCode(std::string_view code) {
    for (const RuleInfo& info : kInfos) {
        if (info.code == code) return &info;
    }
    return nullptr;
}

bool RuleAvailable(const RuleInfo& rule) {
    return !rule.readsNumbers || lint::NumberCheckerAvailable();
}

std::vector<std::string_view> UnavailableRuleCodes() {
    std::vector<std::string_view> codes;
    for (const RuleInfo& rule : AllRules()) {
        if (!RuleAvailable(rule)) codes.push_back(rule.code);
    }
    return codes;
}

std::string UnavailableNote(const std::vector<std::string_view>& codes) {
    std::string list;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) list += i + 1 == codes.size() ? " and " : ", ";
        list += codes[i];
    }
    return list +
           (codes.size() == 1 ? " is not available in this build: it reads"
                              : " are not available in this build: they read") +
           " numbers with libphonenumber, which this build lacks, so no number is checked";
}

Finding RuleFinding(Rule rule, std::uint32_t line, std::string message) {
    const RuleInfo& info = RuleOf(rule);
    Finding finding;
    finding.line = line;
    finding.severity = info.severity;
    finding.code = std::string(info.code);
    finding.message = std::move(message);
    return finding;
}

}  // namespace vexmor::tool
