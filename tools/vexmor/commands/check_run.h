// What vexmor check found in the files it was given, as its formats write it.
#ifndef VEXMOR_TOOLS_COMMANDS_CHECK_RUN_H
#define VEXMOR_TOOLS_COMMANDS_CHECK_RUN_H

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/lint/profile_lint.h"

namespace vexmor::tool {

struct CheckedFile {
    std::string path;
    std::vector<Finding> findings;
    bool fixing = false;    // --fix ran over it: `findings` are what remains
    std::size_t fixed = 0;  // findings it mended
    // Why --fix would leave the file as it is, as it says it (WhyFixLeavesText,
    // WhyFixCannotWrite); "" when it would mend it. No report offers it a
    // mend --fix then refuses.
    std::string fixLeavesText;
    std::string fixCannotWrite;
};

// Where a format writes a file's report, piece by piece: a big profile's
// report is never held whole on its way to standard output.
using ReportSink = std::function<void(std::string_view piece)>;

struct CheckRun {
    std::vector<CheckedFile> checked;  // those read, in their order
    int exitStatus = 0;                // the process's, for a format that reports it
};

}  // namespace vexmor::tool

#endif
