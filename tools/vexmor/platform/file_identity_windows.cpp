/*
 * Answers the same questions through handles, since Windows gives the volume serial number and
 * file index only for an open file. A path is opened just long enough to ask and closed again
 * before the answer is used; a descriptor lends its handle, which stays open. Both routes meet in
 * InformationOf, and a failure at any step becomes nothing.
 */
#include <io.h>
#include <windows.h>

#include "vexmor/platform/file_identity.h"
#include "vexmor/platform/wide_text_windows.h"

namespace vexmor::tool {
namespace {

// Opened for no access at all, which a file denies nobody, and sharing
// everything, so that asking never gets in an editor's way; a folder needs
// backup semantics to be opened.
HANDLE OpenToAsk(const std::string& path) {
    return CreateFileW(WideOf(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Takes an invalid handle as well as a refused query, and leaves closing to the caller.
std::optional<BY_HANDLE_FILE_INFORMATION> InformationOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (file == INVALID_HANDLE_VALUE || GetFileInformationByHandle(file, &information) == 0) return std::nullopt;
    return information;
}

std::optional<BY_HANDLE_FILE_INFORMATION> InformationOfPath(const std::string& path) {
    const HANDLE file = OpenToAsk(path);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<BY_HANDLE_FILE_INFORMATION> information = InformationOf(file);
    CloseHandle(file);
    return information;
}

// The index comes in two 32-bit halves; widening the high one before the shift keeps its bits:
// high 1 and low 5 give 4294967301.
FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& information) {
    return FileIdentity{information.dwVolumeSerialNumber,
                        (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

std::int64_t Nanoseconds(const FILETIME& time) {
    return static_cast<std::int64_t>((std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime) * 100;
}

}  // namespace

std::optional<FileIdentity> IdentityOfPath(const std::string& path) {
    const std::optional<BY_HANDLE_FILE_INFORMATION> information = InformationOfPath(path);
    if (!information) return std::nullopt;
    return IdentityOf(*information);
}

std::optional<FileIdentity> IdentityOfDescriptor(int fd) {
    // The handle still belongs to `fd`, so it is not closed here.
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    // Pipes and consoles stop here, and so does a descriptor without a valid handle, whose type is
    // unknown.
    if (GetFileType(file) != FILE_TYPE_DISK) return std::nullopt;
    const std::optional<BY_HANDLE_FILE_INFORMATION> information = InformationOf(file);
    if (!information) return std::nullopt;
    return IdentityOf(*information);
}

std::optional<FileStamp> StampOfPath(const std::string& path) {
    const HANDLE file = OpenToAsk(path);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    // The type can be asked only while the handle is open, which is why this does not go through
    // InformationOfPath.
    const DWORD type = GetFileType(file);
    const std::optional<BY_HANDLE_FILE_INFORMATION> information = InformationOf(file);
    CloseHandle(file);
    if (!information) return std::nullopt;
    // The folder attribute is tested first, because a folder's handle may report the disk type too
    // and would pass for a regular file.
    const FileKind kind = (information->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::Folder
                          : type == FILE_TYPE_DISK                                        ? FileKind::Regular
                                                                                          : FileKind::Other;
    const std::int64_t written = Nanoseconds(information->ftLastWriteTime);
    return FileStamp{IdentityOf(*information),
                     kind,
                     (std::uint64_t{information->nFileSizeHigh} << 32) | information->nFileSizeLow,
                     written,
                     written,
                     information->dwFileAttributes};
}

}  // namespace vexmor::tool
