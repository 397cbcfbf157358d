// Reading a profile file whole, and from one version of it, with the system
// calls of FileCallsInUse().
//
// Why a read is of one version. Saved in place, a file is written by write()
// calls while we read it, and a read() and a write() are not atomic against
// each other: a read can return the start of one version and the rest of
// another. Two reads that agree prove nothing, as a writer can stand still
// between two pages for both. The reader rests instead on two facts of the
// kernel, for the file systems that hold profiles in practice (ext4, XFS,
// Btrfs, tmpfs):
//
//  (a) write() changes the file's ctime, under the inode's lock, before it
//      copies a byte; and no program can set a ctime of its choice.
//  (b) lseek(SEEK_DATA) takes that lock as well (ext4, Btrfs, tmpfs), as
//      XFS's read() does: a write() that runs when we ask has copied its last
//      byte before we read our first.
//
// A pass is: fstat ("before"), lseek(SEEK_DATA), read the file, fstat
// ("after"). If before and after agree (ctime, mtime, size, inode) and
// before's ctime is telling, no write() copied a byte during the read. For a
// write() that overlapped it either held the lock when lseek asked, which (b)
// rules out, or took the lock later, after "before", and by (a) set a ctime
// that "after" shows, unless it set the very stamp "before" saw. A stamp is
// telling when no later write can set it again:
//  - A stamp is a coarse clock reading (a tick of 1 to 10 ms) cut to the file
//    system's granularity, and one granularity older than the coarse clock
//    cannot recur. Stamps with sub-second digits mean at most 10 ms (FAT's,
//    the coarsest of them); whole seconds, up to 2 s.
//  - Kernels with fine-grained change stamps (Linux 6.13 on) hand out stamps
//    later than the coarse clock. Such a stamp is not telling by itself: it
//    becomes the floor of every coarse stamp in the tick, so the file's next
//    save in that tick may be stamped the same and leave no trace (seen on
//    ext4: 65536 bytes read between two fstat()s that both said 0 bytes). A
//    pass under such a stamp counts only when a second pass finds the same
//    bytes, and the bytes read must be as many as fstat() said.
// A pass that is not shown clean, or a stamp that is not telling, is looked at
// again after a pause that grows from 50 us to 20 ms; after
// kGiveUpAfterSeconds the read fails instead of handing out a mix or passing
// the file off as missing.
//
// Other file systems (network, FUSE, overlay) are not known to keep (b): there
// a second pass must find the same bytes too, so that a write() running since
// before "before" shows unless it stands still for a whole pass; and a stamp
// from a clock other than ours (later than it) is taken as it is.
//
// Not covered: writes through a shared mapping (no ctime until the pages are
// written back), O_DIRECT writes under a shared lock, and a save made of
// several write() calls, between which the file does stand half saved and
// may be read so. A save by rename() is always read whole, old or new: the
// open descriptor keeps the version it found.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

#include "profile/reader/file_calls.h"
#include "profile/reader/large_pages.h"
#include "profile/reader/profile_file.h"
#include "profile/reader/profile_image.h"

namespace vexmor {
namespace {

constexpr std::int64_t kMicrosecond = 1000;
constexpr std::int64_t kMillisecond = 1000 * kMicrosecond;
constexpr std::int64_t kSecond = 1000 * kMillisecond;
constexpr std::int64_t kFirstPause = 50 * kMicrosecond;
constexpr std::int64_t kLongestPause = 20 * kMillisecond;
constexpr std::int64_t kFineGranularity = 10 * kMillisecond;
constexpr std::int64_t kWholeSecondGranularity = 2 * kSecond;
constexpr std::size_t kPieceBytes = 65536;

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

ProfileFileRead Failed(ProfileFileFailure failure, int error = 0) {
    return ProfileFileRead{std::nullopt, failure, error};
}

std::int64_t Nanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * kSecond + time.tv_nsec;
}

std::int64_t Now(const FileCalls& calls, clockid_t clock) {
    struct timespec now {};
    calls.clockGettime(clock, &now);
    return Nanoseconds(now);
}

// A signal that ends a pause early only shortens it: the loop looks again.
void Pause(const FileCalls& calls, std::int64_t nanoseconds) {
    const struct timespec duration {
        static_cast<time_t>(nanoseconds / kSecond), static_cast<long>(nanoseconds % kSecond)
    };
    calls.nanosleep(&duration, nullptr);
}

// Whether a write() that runs while we ask lseek(SEEK_DATA), or our first
// read(), finishes first: fact (b) above.
bool WaitsOutWrites(const FileCalls& calls, int fd) {
    constexpr std::int64_t kExt4 = 0xEF53, kXfs = 0x58465342, kBtrfs = 0x9123683E, kTmpfs = 0x01021994;
    struct statfs system {};
    if (calls.fstatfs(fd, &system) != 0) return false;
    const auto type = static_cast<std::int64_t>(system.f_type);
    return type == kExt4 || type == kXfs || type == kBtrfs || type == kTmpfs;
}

// How long until `before`'s ctime is telling, 0 when it is already.
std::int64_t UntilTelling(const struct stat& before, std::int64_t coarseNow) {
    const std::int64_t stamp = Nanoseconds(before.st_ctim);
    // Where writes are waited out, a fine-grained stamp; elsewhere the stamp of
    // a clock not ours, whose age cannot be judged: the second pass must do.
    if (stamp > coarseNow) return 0;
    const std::int64_t granularity = before.st_ctim.tv_nsec != 0 ? kFineGranularity : kWholeSecondGranularity;
    return std::max<std::int64_t>(0, stamp + granularity - coarseNow);
}

bool SameVersion(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Reads the file from its start into `bytes`, which has room for exactly the
// size fstat() gave: one read() straight into place for a file that size,
// then pieces for what a file that grew (or whose size fstat() does not tell)
// holds beyond it. A file that ended early leaves `bytes` that much shorter.
// An interrupted read() is made again; errno tells why a read failed.
ProfileFileFailure ReadWhole(int fd, ProfileBytes& bytes, std::span<char> piece) {
    const FileCalls& calls = FileCallsInUse();
    if (calls.lseek(fd, 0, SEEK_SET) != 0) return ProfileFileFailure::Unreadable;
    std::size_t at = 0;
    bool end = false;
    while (!end) {
        const bool inPlace = at < bytes.Size();
        char* into = inPlace ? bytes.Data() + at : piece.data();
        const std::size_t room = inPlace ? bytes.Size() - at : piece.size();
        const ssize_t got = calls.read(fd, into, room);
        if (got < 0) {
            if (errno == EINTR) continue;
            return ProfileFileFailure::Unreadable;
        }
        const auto count = static_cast<std::size_t>(got);
        end = count == 0;
        if (!inPlace && !end) {
            if (bytes.Size() + count > kMaxProfileFileBytes) return ProfileFileFailure::TooLarge;
            bytes.Append(piece.data(), count);
        }
        at += count;
    }
    if (at < bytes.Size()) bytes.Truncate(at);
    return ProfileFileFailure::None;
}

// True when the file, read again from its start, holds exactly `bytes`.
// Compared piece by piece, so a big file costs no second copy.
bool StillHolds(int fd, std::string_view bytes, std::span<char> piece) {
    const FileCalls& calls = FileCallsInUse();
    if (calls.lseek(fd, 0, SEEK_SET) != 0) return false;
    std::size_t at = 0;
    for (;;) {
        const ssize_t got = calls.read(fd, piece.data(), piece.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got == 0 && at == bytes.size();
        const auto count = static_cast<std::size_t>(got);
        if (at + count > bytes.size() || std::memcmp(piece.data(), bytes.data() + at, count) != 0) return false;
        at += count;
    }
}

// A signal that interrupts open() says nothing about the file: it is opened
// again, as an interrupted read() is made again.
int OpenForReading(const FileCalls& calls, const std::string& path) {
    for (;;) {
        const int fd = calls.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

// What fstat() says of a file that no read may start on.
ProfileFileFailure Unfit(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return ProfileFileFailure::Directory;
    if (!S_ISREG(status.st_mode)) return ProfileFileFailure::NotRegular;
    if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > kMaxProfileFileBytes) {
        return ProfileFileFailure::TooLarge;
    }
    return ProfileFileFailure::None;
}

}  // namespace

// O_NONBLOCK keeps open() from waiting for a FIFO's writer; the FIFO, a
// device or a folder is then turned away by fstat() before any read.
ProfileFileRead ReadRegularProfileFile(const std::string& path) {
    if (path.empty()) return Failed(ProfileFileFailure::Missing, ENOENT);
    const FileCalls& calls = FileCallsInUse();
    const FileDescriptor file(OpenForReading(calls, path));
    if (file.Get() < 0) {
        const int error = errno;
        const bool missing = error == ENOENT || error == ENOTDIR;
        return Failed(missing ? ProfileFileFailure::Missing : ProfileFileFailure::Unreadable, error);
    }
    const int fd = file.Get();
    const bool waitsOutWrites = WaitsOutWrites(calls, fd);
    const auto buffer = std::make_unique_for_overwrite<char[]>(kPieceBytes);
    const std::span<char> piece(buffer.get(), kPieceBytes);
    const std::int64_t giveUpAt = Now(calls, CLOCK_MONOTONIC) + std::int64_t{kGiveUpAfterSeconds} * kSecond;
    std::int64_t pause = kFirstPause;
    ProfileFileRead read;
    read.bytes.emplace();
    for (;;) {
        struct stat before {};
        if (calls.fstat(fd, &before) != 0) return Failed(ProfileFileFailure::Unreadable, errno);
        if (const ProfileFileFailure unfit = Unfit(before); unfit != ProfileFileFailure::None) return Failed(unfit);
        const auto size = static_cast<std::size_t>(before.st_size);
        std::int64_t wait = 0;
        if (read.bytes->Size() != size) {
            // Room is made outside a pass, which should be as short as it can:
            // the pass starts afresh with the file's state after it. Never two
            // buffers of a big file at once.
            *read.bytes = ProfileBytes();
            *read.bytes = ProfileBytes::Uninitialized(size);
            AdviseLargePages(read.bytes->Data(), size);
        } else if (const std::int64_t coarseNow = Now(calls, CLOCK_REALTIME_COARSE);
                   (wait = UntilTelling(before, coarseNow)) == 0) {
            // The answer is only the barrier's: it lets a running write() finish.
            calls.lseek(fd, 0, SEEK_DATA);
            const ProfileFileFailure failure = ReadWhole(fd, *read.bytes, piece);
            if (failure != ProfileFileFailure::None) return Failed(failure, errno);
            struct stat after {};
            if (calls.fstat(fd, &after) != 0) return Failed(ProfileFileFailure::Unreadable, errno);
            // A stamp above the coarse clock shows only that some file got a
            // fine-grained stamp since the tick began; this file's next save
            // in the tick may be stamped the same. Seen here: a read of
            // 65536 bytes between two fstat()s that both said 0 bytes, same
            // stamps. So such a pass is read twice, as on other file systems.
            const bool aboveCoarseClock = Nanoseconds(before.st_ctim) > coarseNow;
            if (SameVersion(before, after) && read.bytes->Size() == size &&
                ((waitsOutWrites && !aboveCoarseClock) || StillHolds(fd, read.bytes->View(), piece))) {
                return read;
            }
            wait = pause;
        }
        // A stamp from this tick may turn telling at the next save, which a
        // kernel with fine-grained stamps gives a later stamp since we asked:
        // look again soon rather than only when this one has aged.
        if (wait > 0) {
            wait = std::min(wait, pause);
            pause = std::min(pause * 2, kLongestPause);
        }
        const std::int64_t left = giveUpAt - Now(calls, CLOCK_MONOTONIC);
        if (left <= 0) return Failed(ProfileFileFailure::KeptChanging);
        if (wait > 0) Pause(calls, std::min(wait, left));
    }
}

}  // namespace vexmor
