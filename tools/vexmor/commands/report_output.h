// Where a command's report goes when -o names a file: never over a file the
// command reads (a profile, its configuration), and never half-written over
// the old report.
#ifndef VEXMOR_TOOLS_COMMANDS_REPORT_OUTPUT_H
#define VEXMOR_TOOLS_COMMANDS_REPORT_OUTPUT_H

#include <string>
#include <string_view>
#include <vector>

namespace vexmor::tool {

// Writes `report` to `output`: standard output for "" or "-"; a device or a
// pipe as it is; else a new file beside `output` (through a symbolic link:
// beside the file it names), written whole and renamed over it, with the old
// file's permission bits or, for a new one, 0666 less the umask. An `output`
// that is a file this run has read (files_read.h), by any path or link, is
// refused. False after saying why on standard error: nothing was written
// then, and no temporary file is left.
bool WriteReport(const std::string& output, std::string_view report);

// Whether `output` (for -o) is none of the files this run has read, nor of
// `upcoming`, the profiles it is about to read ("-" is standard input); false
// after saying why on standard error. For a command that changes its inputs
// before it writes its report, to refuse before it changes anything.
bool OutputSparesInputs(const std::string& output, const std::vector<std::string>& upcoming);

// Whether `output` (for -o; "" or "-" for standard output) is a terminal.
bool OutputIsTerminal(const std::string& output);

// Replaces the regular file `path` (through a symbolic link: the file it
// names) with `bytes` as WriteReport replaces a report: a new file beside it
// with its permission bits, renamed over it once whole. False after saying
// why on standard error; the file is as it was then.
bool ReplaceFileWhole(const std::string& path, std::string_view bytes);

}  // namespace vexmor::tool

#endif
