// vexmor check --list-rules and --explain CODE: the rules as their files say them,
// for the people who meet their findings.
#ifndef VEXMOR_TOOLS_COMMANDS_CHECK_RULES_H
#define VEXMOR_TOOLS_COMMANDS_CHECK_RULES_H

#include <string>
#include <string_view>

#include "vexmor/lint/rules.h"

namespace vexmor::tool {

// Every rule, one a line: code, severity, fix and summary in aligned columns;
// as JSON, an array of objects with every field of the rule.
std::string RuleListText();
std::string RuleListJson();

// Why the rule of `code` matters, a profile that gives its finding and one
// that does not, and how to mend it; as JSON, one object. The code must be a
// rule's.
std::string ExplainRuleText(std::string_view code);
std::string ExplainRuleJson(std::string_view code);

// "safe", "unsafe" or "": what kind of fix --fix has for the rule of `code`.
std::string_view FixKindName(std::string_view code);

// "vexmor check --fix removes ...", for a rule with a fix; else "".
std::string FixSentence(const RuleInfo& rule);

}  // namespace vexmor::tool

#endif
