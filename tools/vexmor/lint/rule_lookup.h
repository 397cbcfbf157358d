// Rule codes as people type them: the closest codes to one that is no rule's,
// for --explain, --select, --ignore, a configuration file and a suppression
// comment alike.
#ifndef VEXMOR_TOOLS_LINT_RULE_LOOKUP_H
#define VEXMOR_TOOLS_LINT_RULE_LOOKUP_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/lint/rules.h"

namespace vexmor::tool {

// The rule that a code typed on the command line or in vexmor.toml names:
// the blanks around it dropped and letter case aside, as a suppression comment
// allows blanks after its commas ("unknown-key, Unknown-Section"); null for
// none.
const RuleInfo* RuleNamed(std::string_view typed);

// The `count` rule codes closest to `text`, the closest first.
std::vector<std::string> ClosestRuleCodes(std::string_view text, std::size_t count);

// The code `text` is most likely a slip of, when one is near; else "".
std::string NearRuleCode(std::string_view text);

// "unknown rule "unknwn-key"; closest codes: unknown-key, unknown-section,
// unknown-country (see 'vexmor check --list-rules')", the shown text cut and
// left for the caller to make terminal-safe.
std::string UnknownRuleMessage(std::string_view text);

}  // namespace vexmor::tool

#endif
