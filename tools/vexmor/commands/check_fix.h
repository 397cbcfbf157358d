// vexmor check --fix and --diff for one profile: its mends applied to the
// text as the file holds it (UTF-8, with its byte-order mark or without, its
// line ends), then written back whole or shown as a unified diff.
#ifndef VEXMOR_TOOLS_COMMANDS_CHECK_FIX_H
#define VEXMOR_TOOLS_COMMANDS_CHECK_FIX_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/lint/profile_lint.h"
#include "vexmor/lint/rule_selection.h"

namespace vexmor::tool {

struct FixMode {
    bool write = false;   // --fix without --diff: the file is replaced
    bool unsafe = false;  // --unsafe-fixes
    bool color = false;   // the diff's removed and added lines in color
};

struct FixOutcome {
    bool changed = false;
    std::size_t fixed = 0;           // findings mended
    std::vector<Finding> remaining;  // what the check finds in the mended text
    std::string diff;                // the unified diff, "" when nothing changes
};

// Why --fix would not replace `profile`: "" for a regular file; else the
// reason it gives (standard input, a pipe), which --diff does not share.
std::string WhyFixCannotWrite(const std::string& profile);

// Why --fix and --diff leave a profile of these bytes (the file's, mark and
// all) as it is: "" when they mend it; else the reason they give (UTF-16, two
// byte-order marks).
std::string WhyFixLeavesText(std::string_view fileBytes);

// The profile mended, and written back when `mode.write`; nothing after
// saying why on standard error: it cannot be read, or written back (standard
// input, a pipe, a read-only file, one with other names), is UTF-16, or
// changed while it was mended.
std::optional<FixOutcome> FixProfileFile(const std::string& profile, const RuleSelection& selection,
                                         const FixMode& mode);

}  // namespace vexmor::tool

#endif
