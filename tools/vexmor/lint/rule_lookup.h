// Rule codes as people type them: the closest codes to one that is no rule's,
// for --explain, --select, --ignore, a configuration file and a suppression
// comment alike.
#ifndef VEXMOR_TOOLS_LINT_RULE_LOOKUP_H
#define VEXMOR_TOOLS_LINT_RULE_LOOKUP_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexmor::tool {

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
