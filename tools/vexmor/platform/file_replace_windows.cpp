/*
 * Replaces a file by writing a hidden-style sibling, flushing it, closing it and moving it over
 * the target, in that order. TemporaryFile owns both the handle and the name until the move
 * succeeds, so an early return closes and deletes what was made. TargetOf tells callers whether a
 * path is fit for that or is a device or pipe for WriteInPlace, which writes straight into what is
 * open. Failures are read from the thread's last error and handed on as errno values.
 */
#include <windows.h>

#include <cerrno>
#include <random>

#include "vexmor/platform/file_replace.h"
#include "vexmor/platform/wide_text_windows.h"

namespace vexmor::tool {
namespace {

// Must be called before another system call can overwrite the last error.
int LastErrno() {
    return ErrnoOfWindowsError(GetLastError());
}

// The folder that holds `target`, either slash ending it: "." for a bare name.
std::string FolderOf(const std::string& target) {
    // "a\b/c.ini" gives "a\b", while a slash in first place is kept, so "\c.ini" gives "\".
    const std::size_t slash = target.find_last_of("/\\");
    return slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile counts in 32 bits, so a long text goes in pieces of at most 1 GiB: 2.5 GiB
        // takes pieces of 1, 1 and 0.5. An empty text makes no call and succeeds.
        const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (WriteFile(file, bytes.data(), size, &written, nullptr) == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// The temporary file beside the target: removed unless it was renamed.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    // The handle is closed first, because it shares nothing and would keep the file from being
    // deleted. After a rename `path_` is empty, so the new file stays.
    ~TemporaryFile() {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
        if (!path_.empty()) DeleteFileW(path_.c_str());
    }

    // A new file ".NAME.XXXXXX" in the folder of `target`; a name taken
    // already is drawn again.
    bool Create(const std::string& target) {
        const std::size_t slash = target.find_last_of("/\\");
        // The slash stays on the folder here, so "a\b.ini" becomes "a\.b.ini." plus six letters,
        // and a bare name stays relative to the current folder.
        const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
        const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        std::random_device seed;
        std::mt19937 draw(seed());
        constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string pattern = folder + "." + name + ".";
            // The array holds 62 characters and a closing NUL, which the minus one keeps from
            // being drawn.
            for (int i = 0; i < 6; ++i) pattern += kLetters[draw() % (sizeof kLetters - 1)];
            std::wstring wide = WideOf(pattern);
            // CREATE_NEW fails on a name in use instead of opening that file, and the zero share
            // mode keeps others out while the bytes are written.
            file_ = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file_ != INVALID_HANDLE_VALUE) {
                path_ = std::move(wide);
                return true;
            }
            // Only a taken name is worth another draw; a missing folder or a denied one would fail
            // the same way each time.
            if (GetLastError() != ERROR_FILE_EXISTS) return false;
        }
        return false;
    }

    HANDLE Handle() const { return file_; }

    bool Close() {
        const HANDLE file = file_;
        // Cleared before the outcome is known, so the destructor cannot close the handle twice.
        file_ = INVALID_HANDLE_VALUE;
        return CloseHandle(file) != 0;
    }

    // The old file goes only once the new one is in its place, and the
    // rename itself is on the disk when this returns.
    bool RenameOver(const std::string& target) {
        if (MoveFileExW(path_.c_str(), WideOf(target).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ==
            0) {
            return false;
        }
        path_.clear();
        return true;
    }

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
    std::wstring path_;
};

}  // namespace

PathTarget TargetOf(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WideOf(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const int error = LastErrno();
        // Missing also covers a malformed name, an absent drive and an unreachable network path,
        // which all map to ENOENT.
        return PathTarget{error == ENOENT ? PathTarget::Kind::Missing : PathTarget::Kind::Unknown, error};
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return PathTarget{PathTarget::Kind::Other, 0};
    // NUL, CON and the like answer attributes too; only a disk file is replaced.
    const HANDLE file = CreateFileW(WideOf(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    // The attributes have already shown that the name exists, so a file that will not open even
    // for asking counts as regular.
    if (file == INVALID_HANDLE_VALUE) return PathTarget{PathTarget::Kind::Regular, 0};
    const bool disk = GetFileType(file) == FILE_TYPE_DISK;
    CloseHandle(file);
    return PathTarget{disk ? PathTarget::Kind::Regular : PathTarget::Kind::Other, 0};
}

int WriteInPlace(const std::string& path, std::string_view bytes) {
    const HANDLE file = CreateFileW(WideOf(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastErrno();
    const bool written = WriteAll(file, bytes);
    // Read before CloseHandle, which may change the last error.
    const int error = written ? 0 : LastErrno();
    CloseHandle(file);
    return error;
}

std::optional<ReplaceFailure> ReplaceWhole(const std::string& path, bool exists, std::string_view bytes) {
    if (exists) {
        // Replacing would clear the attribute that says the file is not to change.
        const DWORD attributes = GetFileAttributesW(WideOf(path).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return ReplaceFailure{LastErrno(), ""};
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return ReplaceFailure{EACCES, ""};
    }
    TemporaryFile temporary;
    if (!temporary.Create(path)) {
        const int error = LastErrno();
        // An access refusal in "x\a.ini" names the folder "x"; a missing folder gives ENOENT and
        // no folder name.
        return ReplaceFailure{error, error == ENOENT ? "" : FolderOf(path)};
    }
    // The chain stops at the first failure, so the old file is not touched until the bytes are
    // flushed. Closing has to come before the rename, since the open handle does not share
    // deletion, which a move needs.
    if (!WriteAll(temporary.Handle(), bytes) || FlushFileBuffers(temporary.Handle()) == 0 || !temporary.Close() ||
        !temporary.RenameOver(path)) {
        // The result is built before `temporary` is destroyed, so its cleanup cannot disturb the
        // error.
        return ReplaceFailure{LastErrno(), ""};
    }
    return std::nullopt;
}

}  // namespace vexmor::tool
