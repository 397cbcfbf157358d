#include "vexmor/commands/report_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>

#include "vexmor/config/check_paths.h"
#include "vexmor/config/files_read.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

bool CannotWrite(const std::string& output, int error) {
    std::cerr << "vexmor: cannot write " << TerminalSafe(output) << ": " << std::strerror(error) << '\n';
    return false;
}

// The folder that holds `target`: "." for a bare name.
std::string FolderOf(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
}

// A folder that refuses a new file (no write permission, a read-only or full
// file system) is what must change, not the file: it is the one named. A
// missing folder is said of the path, as `>` says it.
bool CannotCreateBeside(const std::string& output, const std::string& target, int error) {
    if (error == ENOENT) return CannotWrite(output, error);
    std::cerr << "vexmor: cannot write in folder " << TerminalSafe(ShownPath(FolderOf(target))) << ": "
              << std::strerror(error) << '\n';
    return false;
}

// The file a path names now, following links; nothing when there is none.
std::optional<struct stat> StatusOf(const std::string& path) {
    struct stat status {};
    const int result = path == "-" ? fstat(STDIN_FILENO, &status) : stat(path.c_str(), &status);
    if (result != 0) return std::nullopt;
    return status;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Every byte of `text` to `fd`, through short writes and signals.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A device or a pipe (/dev/stdout, a FIFO) cannot be replaced by renaming
// over it, and should not be: it is written as `>` would write it.
bool WriteInPlace(const std::string& output, std::string_view report) {
    const int fd = open(output.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return CannotWrite(output, errno);
    if (!WriteAll(fd, report)) {
        const int error = errno;
        close(fd);
        return CannotWrite(output, error);
    }
    if (close(fd) != 0 && errno != EINTR) return CannotWrite(output, errno);
    return true;
}

// The temporary file beside the target: removed unless it was renamed.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) close(fd_);
        if (!path_.empty()) unlink(path_.c_str());
    }

    // A new file ".NAME.XXXXXX" in the folder of `target`.
    bool Create(const std::string& target) {
        const std::size_t slash = target.rfind('/');
        const std::string folder = FolderOf(target);
        const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        std::string pattern = folder + (folder == "/" ? "." : "/.") + name + ".XXXXXX";
        const int fd = mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) return false;
        fd_ = fd;
        path_ = pattern;
        return true;
    }

    int Descriptor() const { return fd_; }

    // Closing reports the last write errors of some file systems (NFS).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0 || errno == EINTR;
    }

    bool RenameOver(const std::string& target) {
        if (rename(path_.c_str(), target.c_str()) != 0) return false;
        path_.clear();
        return true;
    }

private:
    int fd_ = -1;
    std::string path_;
};

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666) & ~mask;
}

// The report into a new file, renamed over `target` once it is whole: a run
// that fails or is stopped leaves the old report as it was.
bool ReplaceFile(const std::string& output, const std::string& target, std::optional<mode_t> oldMode,
                 std::string_view report) {
    TemporaryFile temporary;
    if (!temporary.Create(target)) return CannotCreateBeside(output, target, errno);
    const mode_t mode = oldMode ? *oldMode & (S_IRWXU | S_IRWXG | S_IRWXO) : NewFileMode();
    if (fchmod(temporary.Descriptor(), mode) != 0 || !WriteAll(temporary.Descriptor(), report) ||
        fsync(temporary.Descriptor()) != 0 || !temporary.Close() || !temporary.RenameOver(target)) {
        return CannotWrite(output, errno);
    }
    return true;
}

}  // namespace

bool OutputSparesInputs(const std::string& output, const std::vector<std::string>& upcoming) {
    struct stat existing {};
    if (output.empty() || output == "-" || stat(output.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) {
        return true;
    }
    // Device and inode, not the path: a link or another spelling of a file's
    // path is that file too.
    std::optional<FileRead> read = FileReadAs(existing);
    for (std::size_t i = 0; !read && i < upcoming.size(); ++i) {
        const std::optional<struct stat> status = StatusOf(upcoming[i]);
        if (status && SameFile(*status, existing))
            read = FileRead{upcoming[i] == "-" ? "standard input" : upcoming[i], "profile", 0, 0};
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
    struct stat existing {};
    if (stat(output.c_str(), &existing) != 0) {
        // A dangling link is replaced like a missing file; any other failure
        // (no permission, a file where a folder should be) is the answer.
        if (errno != ENOENT) return CannotWrite(output, errno);
        return ReplaceFile(output, output, std::nullopt, report);
    }
    if (!S_ISREG(existing.st_mode)) return WriteInPlace(output, report);
    if (!OutputSparesInputs(output, {})) return false;
    // Through a symbolic link the file it names is replaced, and the link kept.
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(output.c_str(), nullptr), &std::free);
    if (!resolved) return CannotWrite(output, errno);
    return ReplaceFile(output, resolved.get(), existing.st_mode, report);
}

bool OutputIsTerminal(const std::string& output) {
    if (output.empty() || output == "-") return isatty(STDOUT_FILENO) == 1;
    // Only a device can be one: nothing else is opened (a FIFO would wait for a reader).
    struct stat status {};
    if (stat(output.c_str(), &status) != 0 || !S_ISCHR(status.st_mode)) return false;
    const int fd = open(output.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool terminal = isatty(fd) == 1;
    close(fd);
    return terminal;
}

bool ReplaceFileWhole(const std::string& path, std::string_view bytes) {
    struct stat existing {};
    if (stat(path.c_str(), &existing) != 0) return CannotWrite(path, errno);
    if (!S_ISREG(existing.st_mode)) return CannotWrite(path, EINVAL);
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) return CannotWrite(path, errno);
    return ReplaceFile(path, resolved.get(), existing.st_mode, bytes);
}

}  // namespace vexmor::tool
