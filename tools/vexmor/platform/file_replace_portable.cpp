#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "vexmor/platform/file_replace.h"

namespace vexmor::tool {
namespace {

// The folder that holds `target`: "." for a bare name.
std::string FolderOf(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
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

}  // namespace

PathTarget TargetOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return PathTarget{errno == ENOENT ? PathTarget::Kind::Missing : PathTarget::Kind::Unknown, errno};
    }
    return PathTarget{S_ISREG(status.st_mode) ? PathTarget::Kind::Regular : PathTarget::Kind::Other, 0};
}

int WriteInPlace(const std::string& path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    if (!WriteAll(fd, bytes)) {
        const int error = errno;
        close(fd);
        return error;
    }
    if (close(fd) != 0 && errno != EINTR) return errno;
    return 0;
}

std::optional<ReplaceFailure> ReplaceWhole(const std::string& path, bool exists, std::string_view bytes) {
    std::string target = path;
    std::optional<mode_t> oldMode;
    if (exists) {
        // Through a symbolic link the file it names is replaced, and the link kept.
        struct stat status {};
        if (stat(path.c_str(), &status) != 0) return ReplaceFailure{errno, ""};
        oldMode = status.st_mode;
        const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
        if (!resolved) return ReplaceFailure{errno, ""};
        target = resolved.get();
    }
    TemporaryFile temporary;
    if (!temporary.Create(target)) {
        // A missing folder is said of the path, as `>` says it.
        return ReplaceFailure{errno, errno == ENOENT ? "" : FolderOf(target)};
    }
    const mode_t mode = oldMode ? *oldMode & (S_IRWXU | S_IRWXG | S_IRWXO) : NewFileMode();
    if (fchmod(temporary.Descriptor(), mode) != 0 || !WriteAll(temporary.Descriptor(), bytes) ||
        fsync(temporary.Descriptor()) != 0 || !temporary.Close() || !temporary.RenameOver(target)) {
        return ReplaceFailure{errno, ""};
    }
    return std::nullopt;
}

}  // namespace vexmor::tool
