// Reading a profile file whole, and from one version of it, with the Windows
// calls of WindowsFileCallsInUse(). The path is UTF-8, turned into the
// system's UTF-16, so that any file name opens whatever the code page.
//
// Why a read is of one version. Windows offers no barrier against a write
// that runs while we read, and its last write time may lag behind a write.
// A pass is: the file's information ("before"), the whole file read, the
// information again ("after"). A pass counts when before and after agree
// (volume serial number, file index, size, last write time), it read as many
// bytes as the size said, and a second pass finds the same bytes: a save
// that overlapped would have to stand still for a whole pass to go unseen.
// Otherwise the reader looks again after a pause that grows from 1 to 20 ms;
// after kGiveUpAfterSeconds the read fails instead of handing out a mix. A
// save by a rename over the file is always read whole, old or new: the open
// handle keeps the version it found.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

#include "profile/reader/file_calls_windows.h"
#include "profile/reader/profile_file.h"
#include "profile/reader/profile_image.h"
#include "profile/reader/windows_missing_file.h"

namespace vexmor {
namespace {

constexpr DWORD kFirstPauseMs = 1;
constexpr DWORD kLongestPauseMs = 20;
constexpr std::size_t kPieceBytes = 65536;

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) WindowsFileCallsInUse().closeHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

ProfileFileRead Failed(ProfileFileFailure failure, int error = 0) {
    return ProfileFileRead{std::nullopt, failure, error};
}

std::wstring WidePath(const std::string& path) {
    const int size = static_cast<int>(path.size());
    const int count = MultiByteToWideChar(CP_UTF8, 0, path.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.data(), size, wide.data(), count);
    return wide;
}

// The reasons the reader tells apart, with the errno that words them alike
// on every system.
ProfileFileRead OpenFailure(DWORD error) {
    // ERROR_DIRECTORY too: the folder part of the path names no folder.
    if (NamesNoFile(error) || error == ERROR_DIRECTORY) return Failed(ProfileFileFailure::Missing, ENOENT);
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return Failed(ProfileFileFailure::Unreadable, EACCES);
        case ERROR_FILENAME_EXCED_RANGE: return Failed(ProfileFileFailure::Unreadable, ENAMETOOLONG);
        default: return Failed(ProfileFileFailure::Unreadable, EIO);
    }
}

std::uint64_t SizeOf(const BY_HANDLE_FILE_INFORMATION& information) {
    return (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
}

bool SameVersion(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow && SizeOf(a) == SizeOf(b) &&
           a.ftLastWriteTime.dwLowDateTime == b.ftLastWriteTime.dwLowDateTime &&
           a.ftLastWriteTime.dwHighDateTime == b.ftLastWriteTime.dwHighDateTime;
}

bool Rewind(const WindowsFileCalls& calls, HANDLE file) {
    LARGE_INTEGER start{};
    return calls.setFilePointerEx(file, start, nullptr, FILE_BEGIN) != 0;
}

// Reads the file from its start into `bytes`, which has room for exactly the
// size the information gave: straight into place, then pieces for what a
// file that grew holds beyond it. A file that ended early leaves `bytes`
// that much shorter.
ProfileFileFailure ReadWhole(HANDLE file, ProfileBytes& bytes, std::span<char> piece) {
    const WindowsFileCalls& calls = WindowsFileCallsInUse();
    if (!Rewind(calls, file)) return ProfileFileFailure::Unreadable;
    std::size_t at = 0;
    for (;;) {
        const bool inPlace = at < bytes.Size();
        char* into = inPlace ? bytes.Data() + at : piece.data();
        const std::size_t room = std::min<std::size_t>(inPlace ? bytes.Size() - at : piece.size(), 1u << 30);
        DWORD got = 0;
        if (calls.readFile(file, into, static_cast<DWORD>(room), &got, nullptr) == 0) {
            return ProfileFileFailure::Unreadable;
        }
        if (got == 0) break;
        if (!inPlace) {
            if (bytes.Size() + got > kMaxProfileFileBytes) return ProfileFileFailure::TooLarge;
            bytes.Append(piece.data(), got);
        }
        at += got;
    }
    if (at < bytes.Size()) bytes.Truncate(at);
    return ProfileFileFailure::None;
}

// True when the file, read again from its start, holds exactly `bytes`.
bool StillHolds(HANDLE file, std::string_view bytes, std::span<char> piece) {
    const WindowsFileCalls& calls = WindowsFileCallsInUse();
    if (!Rewind(calls, file)) return false;
    std::size_t at = 0;
    for (;;) {
        DWORD got = 0;
        if (calls.readFile(file, piece.data(), static_cast<DWORD>(piece.size()), &got, nullptr) == 0) return false;
        if (got == 0) return at == bytes.size();
        if (at + got > bytes.size() || std::memcmp(piece.data(), bytes.data() + at, got) != 0) return false;
        at += got;
    }
}

// What the information says of a file that no read may start on.
ProfileFileFailure Unfit(const WindowsFileCalls& calls, HANDLE file, const BY_HANDLE_FILE_INFORMATION& information) {
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return ProfileFileFailure::Directory;
    if (calls.getFileType(file) != FILE_TYPE_DISK) return ProfileFileFailure::NotRegular;
    if (SizeOf(information) > kMaxProfileFileBytes) return ProfileFileFailure::TooLarge;
    return ProfileFileFailure::None;
}

}  // namespace

// Sharing read, write and delete, the reader never stands in the way of an
// editor's save; backup semantics let a folder open, to be told apart.
ProfileFileRead ReadRegularProfileFile(const std::string& path) {
    if (path.empty()) return Failed(ProfileFileFailure::Missing, ENOENT);
    const WindowsFileCalls& calls = WindowsFileCallsInUse();
    const FileHandle file(calls.createFileW(WidePath(path).c_str(), GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) return OpenFailure(GetLastError());
    const auto buffer = std::make_unique_for_overwrite<char[]>(kPieceBytes);
    const std::span<char> piece(buffer.get(), kPieceBytes);
    const ULONGLONG giveUpAt = calls.getTickCount64() + ULONGLONG{kGiveUpAfterSeconds} * 1000;
    DWORD pause = kFirstPauseMs;
    ProfileFileRead read;
    read.bytes.emplace();
    for (;;) {
        BY_HANDLE_FILE_INFORMATION before{};
        if (calls.getFileInformationByHandle(file.Get(), &before) == 0) return OpenFailure(GetLastError());
        if (const ProfileFileFailure unfit = Unfit(calls, file.Get(), before); unfit != ProfileFileFailure::None) {
            return Failed(unfit);
        }
        const auto size = static_cast<std::size_t>(SizeOf(before));
        if (read.bytes->Size() != size) {
            // Never two buffers of a big file at once.
            *read.bytes = ProfileBytes();
            *read.bytes = ProfileBytes::Uninitialized(size);
        }
        const ProfileFileFailure failure = ReadWhole(file.Get(), *read.bytes, piece);
        if (failure == ProfileFileFailure::Unreadable) return Failed(failure, EIO);
        if (failure != ProfileFileFailure::None) return Failed(failure);
        BY_HANDLE_FILE_INFORMATION after{};
        if (calls.getFileInformationByHandle(file.Get(), &after) == 0) return OpenFailure(GetLastError());
        if (SameVersion(before, after) && read.bytes->Size() == size &&
            StillHolds(file.Get(), read.bytes->View(), piece)) {
            return read;
        }
        if (calls.getTickCount64() >= giveUpAt) return Failed(ProfileFileFailure::KeptChanging);
        calls.sleep(pause);
        pause = std::min(pause * 2, kLongestPauseMs);
    }
}

}  // namespace vexmor
