#include "vexmor/commands/report_output.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>

#include "vexmor/config/check_paths.h"
#include "vexmor/config/files_read.h"
#include "vexmor/platform/file_identity.h"
#include "vexmor/platform/file_replace.h"
#include "vexmor/platform/file_streams.h"
#include "vexmor/platform/terminal.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

bool CannotWrite(const std::string& output, int error) {
    std::cerr << "vexmor: cannot write " << TerminalSafe(output) << ": " << std::strerror(error) << '\n';
    return false;
}

// A folder that refuses a new file (no write permission, a read-only or full
// file system) is what must change, not the file: it is the one named. A
// missing folder is said of the path, as `>` says it.
bool Failed(const std::string& output, const ReplaceFailure& failure) {
    if (failure.folder.empty()) return CannotWrite(output, failure.error);
    std::cerr << "vexmor: cannot write in folder " << TerminalSafe(ShownPath(PathOfUtf8(failure.folder))) << ": "
              << std::strerror(failure.error) << '\n';
    return false;
}

// The file a path names now, following links; nothing when there is none.
std::optional<FileIdentity> IdentityOf(const std::string& path) {
    return path == "-" ? IdentityOfDescriptor(kStandardInput) : IdentityOfPath(path);
}

// The report into a new file, renamed over the old once it is whole: a run
// that fails or is stopped leaves the old report as it was.
bool Replace(const std::string& output, bool exists, std::string_view report) {
    const std::optional<ReplaceFailure> failure = ReplaceWhole(output, exists, report);
    return !failure || Failed(output, *failure);
}

}  // namespace

bool OutputSparesInputs(const std::string& output, const std::vector<std::string>& upcoming) {
    if (output.empty() || output == "-" || TargetOf(output).kind != PathTarget::Kind::Regular) return true;
    const std::optional<FileIdentity> existing = IdentityOfPath(output);
    if (!existing) return true;
    // The file's identity, not the path: a link or another spelling of a
    // file's path is that file too.
    std::optional<FileRead> read = FileReadAs(*existing);
    for (std::size_t i = 0; !read && i < upcoming.size(); ++i) {
        if (IdentityOf(upcoming[i]) == existing)
            read = FileRead{upcoming[i] == "-" ? "standard input" : upcoming[i], "profile", *existing};
    }
    if (!read) return true;
    std::cerr << "vexmor: -o " << TerminalSafe(output) << " is the " << read->role << " being read ("
              << TerminalSafe(read->shown) << "): the report would replace it; name another file\n";
    return false;
}

bool WriteReport(const std::string& output, std::string_view report) {
    if (output.empty() || output == "-") {
        std::cout << report;  // main checks standard output when it flushes it
        return true;
    }
    const PathTarget target = TargetOf(output);
    switch (target.kind) {
        // A dangling link is replaced like a missing file; any other failure
        // (no permission, a file where a folder should be) is the answer.
        case PathTarget::Kind::Missing: return Replace(output, false, report);
        case PathTarget::Kind::Unknown: return CannotWrite(output, target.error);
        // A device or a pipe (/dev/stdout, a FIFO) cannot be replaced by
        // renaming over it, and should not be: it is written as `>` would.
        case PathTarget::Kind::Other: {
            const int error = WriteInPlace(output, report);
            return error == 0 || CannotWrite(output, error);
        }
        case PathTarget::Kind::Regular: break;
    }
    if (!OutputSparesInputs(output, {})) return false;
    return Replace(output, true, report);
}

bool OutputIsTerminal(const std::string& output) {
    if (output.empty() || output == "-") return StandardOutputIsTerminal();
    return PathIsTerminal(output);
}

bool ReplaceFileWhole(const std::string& path, std::string_view bytes) {
    const PathTarget target = TargetOf(path);
    if (target.kind == PathTarget::Kind::Missing || target.kind == PathTarget::Kind::Unknown)
        return CannotWrite(path, target.error);
    if (target.kind != PathTarget::Kind::Regular) return CannotWrite(path, EINVAL);
    return Replace(path, true, bytes);
}

}  // namespace vexmor::tool
