// The unified diff of two versions of a text, as `diff -u` writes it, for
// vexmor check --diff: what a fix would change, shown and not written.
#ifndef VEXMOR_TOOLS_TEXT_UNIFIED_DIFF_H
#define VEXMOR_TOOLS_TEXT_UNIFIED_DIFF_H

#include <string>
#include <string_view>

namespace vexmor::tool {

// The hunks, with three lines of context, that turn `before` into `after`,
// after "--- LABEL" and "+++ LABEL" lines; "" when the two are the same.
// Lines end at CR LF, a lone CR or a lone LF, as a profile's do; a line is
// shown terminal-safe and ends in CR LF where it did, else in LF (a lone CR
// is not shown), so that patch applies the diff to a CR LF file; a last line
// without a line end is followed by "\ No newline at end of file".
// With `color`, removed lines are red and added ones green.
std::string UnifiedDiff(std::string_view before, std::string_view after, std::string_view label, bool color);

}  // namespace vexmor::tool

#endif
