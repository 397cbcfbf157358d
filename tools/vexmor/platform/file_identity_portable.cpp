/*
 * Answers identity and stamp questions with one stat or fstat call each, turning any failure into
 * nothing and dropping errno. The two stat calls go through symbolic links, so a link and its
 * target give the same answer.
 */
#include <sys/stat.h>

#include "vexmor/platform/file_identity.h"

namespace vexmor::tool {
namespace {

// An inode number is unique only within its device, so both are needed; two hard links to one file
// compare equal.
FileIdentity IdentityOf(const struct stat& status) {
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// Seconds are widened before multiplying: 2 s and 5 ns give 2000000005.
std::int64_t Nanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

}  // namespace

std::optional<FileIdentity> IdentityOfPath(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return IdentityOf(status);
}

std::optional<FileIdentity> IdentityOfDescriptor(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0) return std::nullopt;
    return IdentityOf(status);
}

std::optional<FileStamp> StampOfPath(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    const FileKind kind = S_ISREG(status.st_mode)   ? FileKind::Regular
                          : S_ISDIR(status.st_mode) ? FileKind::Folder
                                                    : FileKind::Other;
    // The mode goes in whole, file type bits included.
    return FileStamp{IdentityOf(status),
                     kind,
                     static_cast<std::uint64_t>(status.st_size),
                     Nanoseconds(status.st_mtim),
                     Nanoseconds(status.st_ctim),
                     static_cast<std::uint32_t>(status.st_mode)};
}

}  // namespace vexmor::tool
