// vexmor check --list-rules and --explain CODE: the rules as their files say them,
// for the people who meet their findings.
#ifndef VEXMOR_TOOLS_COMMANDS_CHECK_RULES_H
#define VEXMOR_TOOLS_COMMANDS_CHECK_RULES_H

#include <string>
#include <string_view>

#include "vexmor/lint/rules.h"

namespace vexmor::tool {

// Every rule, one a line: code, severity, whether it has a fix ("yes") and
// summary in aligned columns; as JSON, an array of objects with every field
// of the rule.
std::string RuleListText();

std::string RuleListJson();

// Why the rule of `code` matters, a profile that gives its finding and one
// that does not, and how to mend it; as JSON, one object. The code must be a
// rule's.
std::string ExplainRuleText(std::string_view code);
std::string ExplainRuleJson(std::string_view code);

// Whether --fix has a mend for the rule's findings; whether --fix makes one
// is measured on each profile (fix_safety.h).
bool HasFix(const RuleInfo& rule);

// "Its mend removes ... vexmor check --fix makes it where it changes no
// answer ...", for a rule with a fix; else "".
std::string FixSentence(const RuleInfo& rule);

}  // namespace vexmor::tool

#endif
