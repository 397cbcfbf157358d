// Every kind of finding vexmor check reports: each rule is one file of
// rules/, with the code that scripts and SARIF know it by, its severity, what
// it means and how to mend it, beside its check; rules/rule_list.inc lists
// them. A check names its finding's rule; it writes no code of its own.
#ifndef VEXMOR_TOOLS_LINT_RULES_H
#define VEXMOR_TOOLS_LINT_RULES_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/lint/profile_lint.h"

namespace vexmor::tool {

// The rules in the order check lists them, as rules/rule_list.inc has them.
enum class Rule {
#define VEXMOR_RULE(id) id,
#include "vexmor/lint/rules/rule_list.inc"
#undef VEXMOR_RULE
    Count,  // no rule: how many there are
};

// Whether a rule's findings come with a mend. Whether one is safe (--fix
// makes it) is never declared: it is measured on each profile
// (fix_safety.h), by whether it changes an answer.
enum class FixKind { None, Mends };

struct RuleInfo {
    Rule rule;
    std::string_view code;  // stable for scripts: "unknown-key"
    Severity severity;      // a check may give one finding of the rule another
    std::string_view summary;
    std::string_view help;  // how to mend it
    std::string_view why;   // why it matters: what the library does with such a line
    // A small profile that gives the finding, and the same mended; complete,
    // so that a test runs the checks over both.
    std::string_view bad;
    std::string_view good;
    FixKind fix = FixKind::None;
    std::string_view fixes = {};  // what --fix writes, for a rule with a fix
    bool readsNumbers = false;    // judges numbers with the number checker (number_checker.h)
};

// Example text with NUL bytes in it, which a plain literal would end at.
template <std::size_t N>
constexpr std::string_view Bytes(const char (&text)[N]) {
    return {text, N - 1};
}

// A rule's documentation, whole: a row without its why, its passing example
// or, with a fix, what the fix writes does not compile where it is defined.
consteval RuleInfo Documented(RuleInfo info) {
    if (info.summary.empty() || info.help.empty() || info.why.empty() || info.good.empty()) {
        throw "a rule needs its summary, help, why and passing example";
    }
    if ((info.fix == FixKind::None) != info.fixes.empty()) throw "a rule with a fix says what it writes";
    return info;
}

// When a rule's check runs: on the text alone (what check --fix's rounds
// ask), also on the library's answers and the numbers, or on the profile's
// own suppression comments once every other rule has spoken.
enum class RuleScope { Text, Answers, Comments };

// What a rule's findings about a section follow from. An editor's next
// analysis keeps the findings of a Section rule about each section whose
// text and place in the profile (lint/section_memo.h) it has seen before,
// and runs the rule on the others alone; a Profile rule runs on the whole
// profile every time.
enum class RuleReach {
    Section,  // the section's own text, what the library reads of it, and its office's listed name
    Profile,  // other sections too, the answers, or the lines of other entries
};

namespace lint {
class ProfileLinter;
}

struct RuleDefinition {
    RuleInfo info;
    RuleScope scope;
    RuleReach reach;
    void (*check)(lint::ProfileLinter& lint);  // null for the Comments rules, which suppressions.cpp reports
};

// Each rule's definition, in the file of its code.
#define VEXMOR_RULE(id) extern const RuleDefinition k##id##Rule;
#include "vexmor/lint/rules/rule_list.inc"
#undef VEXMOR_RULE

// Every rule, in Rule's order.
std::span<const RuleDefinition* const> RuleDefinitions();
std::span<const std::reference_wrapper<const RuleInfo>> AllRules();

const RuleInfo& RuleOf(Rule rule);

// The rule whose code is `code`, exactly; null for none.
const RuleInfo* RuleByCode(std::string_view code);

// Whether this build runs the rule: one that reads numbers needs the number
// checker, which a build without libphonenumber lacks.
bool RuleAvailable(const RuleInfo& rule);

// The codes of the rules this build does not run, in AllRules' order; none
// in a build that runs them all.
std::vector<std::string_view> UnavailableRuleCodes();

// The note that the rules of `codes` are not run by this build: under the
// --list-rules table, once on standard error for each vexmor check, and once
// to the editor when the language server starts.
std::string UnavailableNote(const std::vector<std::string_view>& codes);

// Why a rule is not run here, as a sentence.
inline constexpr std::string_view kUnavailableReason =
    "not available in this build: it reads numbers with libphonenumber, which this build lacks";

// A finding of `rule`, at the rule's severity.
Finding RuleFinding(Rule rule, std::uint32_t line, std::string message);

}  // namespace vexmor::tool

#endif
