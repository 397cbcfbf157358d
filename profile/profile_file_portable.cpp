// Reading a profile file whole, and from one version of it, with the POSIX
// calls of FileCallsInUse().
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

#include "profile/file_calls_portable.h"
#include "profile/large_pages_portable.h"
#include "profile/profile_file_portable.h"
#include "profile/profile_image_portable.h"

namespace vexmor {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) FileCallsInUse().close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// The file read in pieces from its start: onPiece(data, size) for each piece,
// and false from it stops the walk. True when the walk reached the file's end;
// false on an lseek() or read() error, or when onPiece stopped it. Pieces are
// small enough to stay in the cache; an interrupted read() is made again.
template <typename OnPiece>
bool ReadPieces(int fd, std::span<char> piece, OnPiece onPiece) {
    const FileCalls& calls = FileCallsInUse();
    if (calls.lseek(fd, 0, SEEK_SET) != 0) return false;
    for (;;) {
        const ssize_t got = calls.read(fd, piece.data(), piece.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) return true;
        if (!onPiece(piece.data(), static_cast<std::size_t>(got))) return false;
    }
}

// Reads the whole file, or nothing on a read error. The pieces are appended to
// room reserved for the size fstat() gave: the big buffer is written once,
// never filled with zeros first, and a file that grew meanwhile is still read
// to its end.
std::optional<std::string> ReadWhole(int fd, std::size_t expectedSize, std::span<char> piece) {
    std::string bytes;
    bytes.reserve(expectedSize);
    AdviseLargePages(bytes.data(), expectedSize);
    const bool whole = ReadPieces(fd, piece, [&](const char* data, std::size_t size) {
        if (bytes.size() + size > kMaxProfileFileBytes) return false;
        bytes.append(data, size);
        return true;
    });
    if (!whole) return std::nullopt;
    return bytes;
}

// True when the file, read again from its start, holds exactly `bytes`.
// Compared piece by piece, so a big file costs no second copy.
bool StillHolds(int fd, std::string_view bytes, std::span<char> piece) {
    std::size_t at = 0;
    const bool same = ReadPieces(fd, piece, [&](const char* data, std::size_t size) {
        if (at + size > bytes.size() || std::memcmp(data, bytes.data() + at, size) != 0) return false;
        at += size;
        return true;
    });
    return same && at == bytes.size();
}

// A signal that interrupts open() says nothing about the file: it is opened
// again, as an interrupted read() is made again.
int OpenForReading(const FileCalls& calls, const std::string& path) {
    for (;;) {
        const int fd = calls.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

}  // namespace

// The whole file at `path`, or nothing when the path names no readable regular
// file. O_NONBLOCK keeps open() from waiting for a FIFO's writer; the FIFO, a
// device or a directory is then turned away by fstat() before any read.
//
// A host may rewrite the file in place while it is read, and one read() can
// then return the start of the old text and the rest of the new: a mix that
// never stood in the file. A second pass that finds the same bytes shows the
// read was of one version; otherwise it is read again, a few times at most. A
// file that changes under every pass is answered as missing: none of its
// reads can be shown to be of one version, and a mix is never handed out.
std::optional<std::string> ReadRegularProfileFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const FileCalls& calls = FileCallsInUse();
    const FileDescriptor file(OpenForReading(calls, path));
    if (file.Get() < 0) return std::nullopt;
    constexpr int kAttempts = 8;
    constexpr std::size_t kPieceBytes = 65536;
    const auto buffer = std::make_unique_for_overwrite<char[]>(kPieceBytes);
    const std::span<char> piece(buffer.get(), kPieceBytes);
    std::optional<std::string> bytes;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat status {};
        if (calls.fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > kMaxProfileFileBytes) {
            return std::nullopt;
        }
        bytes.reset();  // never two copies of a big file at once
        bytes = ReadWhole(file.Get(), static_cast<std::size_t>(status.st_size), piece);
        if (!bytes) return std::nullopt;
        if (StillHolds(file.Get(), *bytes, piece)) return bytes;
    }
    return std::nullopt;
}

}  // namespace vexmor
