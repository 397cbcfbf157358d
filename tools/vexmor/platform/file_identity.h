// Which file a path or a descriptor is, and what tells one version of a file
// from the next without reading it: device and inode with their stamps on
// POSIX, volume serial number and file index with the last write time on
// Windows.
#ifndef VEXMOR_TOOLS_PLATFORM_FILE_IDENTITY_H
#define VEXMOR_TOOLS_PLATFORM_FILE_IDENTITY_H

#include <cstdint>
#include <optional>
#include <string>

namespace vexmor::tool {

struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The file that `path` (UTF-8) names now, through links; nothing when there
// is none or the system cannot tell.
std::optional<FileIdentity> IdentityOfPath(const std::string& path);

// The file open on descriptor `fd`; nothing for one that has no identity
// (a Windows pipe or console).
std::optional<FileIdentity> IdentityOfDescriptor(int fd);

enum class FileKind : std::uint8_t { Regular, Folder, Other };

struct FileStamp {
    FileIdentity identity;
    FileKind kind = FileKind::Other;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds, the system's own epoch
    std::int64_t changed = 0;   // the status change (POSIX ctime); the write time again on Windows
    std::uint32_t mode = 0;     // the permission bits (POSIX), the attributes (Windows)
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file `path` names now, through links; nothing when there
// is none.
std::optional<FileStamp> StampOfPath(const std::string& path);

}  // namespace vexmor::tool

#endif
