// A stand-in for the portable reader's system calls: every call passes through
// to the system except the ones a test makes fail or misreport, the file can
// be rewritten under the reader, and time passes without being waited for, so
// that a reader that waits seconds for a file costs a test nothing. Portable
// build only.
#ifndef VEXMOR_TESTS_SUPPORT_FAKE_FILE_CALLS_H
#define VEXMOR_TESTS_SUPPORT_FAKE_FILE_CALLS_H

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "profile/reader/file_calls.h"
#include "support/temp_files.h"

namespace vexmor::test {

enum class Call { Open, Fstat, Read, Lseek };

enum class Effect {
    Fail,                    // the call fails with `error`
    ShortRead,               // read() hands out at most 3 bytes
    ReportSize,              // fstat() reports the size `size`
    StampNow,                // fstat() reports the coarse clock's time at its first call as the change stamp
    StampNowInWholeSeconds,  // as StampNow, cut to whole seconds
    NewStamp,                // fstat() reports a change stamp it has never reported before
    Frozen,                  // fstat() reports the size and stamps of its first call
    FrozenAboveCoarseClock,  // as Frozen, with stamps just above the coarse clock at that call, as a
                             // kernel with fine-grained stamps gives them
};

// Calls `first` to `last` (counted from 1, per kind of call) misbehave.
struct Fault {
    Call call;
    int first;
    int last;
    Effect effect = Effect::Fail;
    int error = 0;
    std::int64_t size = 0;
};
inline constexpr int kEvery = 1 << 30;

// How the file changes under the reader: after the reader's first read pass,
// or after every pass (the file then alternates between two texts), or right
// after the first read() that got bytes, so that the rest of that pass reads
// the new text.
enum class Change { None, AfterFirstPass, AfterEveryPass, InFirstRead };

// What fstatfs() says the file lives on: a file system whose writes the reader
// can wait out, or one it knows nothing of.
enum class FileSystem { Ext4, Network };

struct FakeFileSetup {
    std::vector<Fault> faults;
    Change change = Change::None;
    std::string originalText;  // what the file holds when a pass alternates back
    std::string changedText;
    FileSystem fileSystem = FileSystem::Ext4;
};

class FakeFileCalls {
public:
    // `path` is the file that Change rewrites.
    FakeFileCalls(FakeFileSetup setup, std::string path) : setup_(std::move(setup)), path_(std::move(path)) {
        saved_ = FileCallsInUse();
        Instance() = this;
        FileCallsInUse() = FileCalls{&Open, &Fstat, &Fstatfs, &Read, &Lseek, &Close, &ClockGettime, &Nanosleep};
    }
    ~FakeFileCalls() {
        FileCallsInUse() = saved_;
        Instance() = nullptr;
    }
    FakeFileCalls(const FakeFileCalls&) = delete;
    FakeFileCalls& operator=(const FakeFileCalls&) = delete;

    int Opened() const { return opened_; }
    int Closed() const { return closed_; }
    const std::set<int>& StillOpen() const { return open_; }
    int StrayCloses() const { return strayCloses_; }
    int Passes() const { return passes_; }
    // The time the reader spent waiting, in nanoseconds, none of it real.
    std::int64_t Waited() const { return waited_; }

private:
    static FakeFileCalls*& Instance() {
        static FakeFileCalls* instance = nullptr;
        return instance;
    }
    static int Open(const char* path, int flags) { return Instance()->DoOpen(path, flags); }
    static int Fstat(int fd, struct stat* status) { return Instance()->DoFstat(fd, status); }
    static int Fstatfs(int fd, struct statfs* status) { return Instance()->DoFstatfs(fd, status); }
    static ssize_t Read(int fd, void* buffer, std::size_t size) { return Instance()->DoRead(fd, buffer, size); }
    static off_t Lseek(int fd, off_t offset, int whence) { return Instance()->DoLseek(fd, offset, whence); }
    static int Close(int fd) { return Instance()->DoClose(fd); }
    static int ClockGettime(clockid_t clock, struct timespec* now) { return Instance()->DoClockGettime(clock, now); }
    static int Nanosleep(const struct timespec* duration, struct timespec*) {
        Instance()->waited_ += std::int64_t{duration->tv_sec} * 1'000'000'000 + duration->tv_nsec;
        return 0;
    }

    // The fault that call number `n` of its kind meets, if any.
    const Fault* FaultFor(Call call, int n) const {
        for (const Fault& fault : setup_.faults) {
            if (fault.call == call && n >= fault.first && n <= fault.last) return &fault;
        }
        return nullptr;
    }
    template <typename Result>
    static Result Fail(const Fault& fault) {
        errno = fault.error;
        return static_cast<Result>(-1);
    }

    int DoOpen(const char* path, int flags) {
        if (const Fault* fault = FaultFor(Call::Open, ++opens_)) return Fail<int>(*fault);
        const int fd = system_.open(path, flags);
        if (fd >= 0) {
            ++opened_;
            open_.insert(fd);
        }
        return fd;
    }
    int DoFstat(int fd, struct stat* status) {
        const Fault* fault = FaultFor(Call::Fstat, ++fstats_);
        if (fault != nullptr && fault->effect == Effect::Fail) return Fail<int>(*fault);
        const int result = system_.fstat(fd, status);
        if (fault == nullptr || result != 0) return result;
        switch (fault->effect) {
            case Effect::ReportSize: status->st_size = static_cast<off_t>(fault->size); break;
            case Effect::StampNow:
            case Effect::StampNowInWholeSeconds:
                if (fstats_ == fault->first) DoClockGettime(CLOCK_REALTIME_COARSE, &savedAt_);
                status->st_ctim = savedAt_;
                if (fault->effect == Effect::StampNowInWholeSeconds) status->st_ctim.tv_nsec = 0;
                break;
            case Effect::NewStamp: status->st_ctim.tv_nsec = (status->st_ctim.tv_nsec + fstats_) % 1'000'000'000; break;
            case Effect::Frozen:
            case Effect::FrozenAboveCoarseClock:
                if (fstats_ == fault->first) {
                    frozen_ = *status;
                    if (fault->effect == Effect::FrozenAboveCoarseClock) {
                        DoClockGettime(CLOCK_REALTIME_COARSE, &frozen_.st_ctim);
                        frozen_.st_ctim.tv_nsec = (frozen_.st_ctim.tv_nsec + 1000) % 1'000'000'000;
                        frozen_.st_mtim = frozen_.st_ctim;
                    }
                }
                status->st_size = frozen_.st_size;
                status->st_ctim = frozen_.st_ctim;
                status->st_mtim = frozen_.st_mtim;
                break;
            default: break;
        }
        return result;
    }
    int DoFstatfs(int fd, struct statfs* status) {
        const int result = system_.fstatfs(fd, status);
        if (result == 0) status->f_type = setup_.fileSystem == FileSystem::Ext4 ? 0xEF53 : 0x6969;
        return result;
    }
    ssize_t DoRead(int fd, void* buffer, std::size_t size) {
        const Fault* fault = FaultFor(Call::Read, ++reads_);
        if (fault != nullptr && fault->effect == Effect::Fail) return Fail<ssize_t>(*fault);
        const ssize_t got = system_.read(fd, buffer, fault != nullptr ? std::min<std::size_t>(size, 3) : size);
        if (got == 0) ChangeAfterPass(++passes_);
        if (got > 0 && setup_.change == Change::InFirstRead && reads_ == 1) WriteFile(path_, setup_.changedText);
        return got;
    }
    off_t DoLseek(int fd, off_t offset, int whence) {
        if (const Fault* fault = FaultFor(Call::Lseek, ++lseeks_)) return Fail<off_t>(*fault);
        return system_.lseek(fd, offset, whence);
    }
    int DoClose(int fd) {
        ++closed_;
        if (open_.erase(fd) == 0) ++strayCloses_;
        return system_.close(fd);
    }
    // The system's clocks, moved on by every pause the reader asked for.
    int DoClockGettime(clockid_t clock, struct timespec* now) const {
        const int result = system_.clockGettime(clock, now);
        const std::int64_t at = std::int64_t{now->tv_sec} * 1'000'000'000 + now->tv_nsec + waited_;
        now->tv_sec = static_cast<time_t>(at / 1'000'000'000);
        now->tv_nsec = static_cast<long>(at % 1'000'000'000);
        return result;
    }

    // Rewrites the file in place, as a host saving it would, once a read pass
    // has reached its end.
    void ChangeAfterPass(int pass) const {
        if (setup_.change == Change::None || setup_.change == Change::InFirstRead ||
            (setup_.change == Change::AfterFirstPass && pass != 1)) {
            return;
        }
        const bool changed = setup_.change == Change::AfterFirstPass || pass % 2 == 1;
        WriteFile(path_, changed ? setup_.changedText : setup_.originalText);
    }

    FakeFileSetup setup_;
    std::string path_;
    FileCalls saved_{};
    const FileCalls system_ = SystemFileCalls();
    int opens_ = 0, fstats_ = 0, reads_ = 0, lseeks_ = 0, passes_ = 0;
    int opened_ = 0, closed_ = 0, strayCloses_ = 0;
    std::int64_t waited_ = 0;
    struct stat frozen_ {};
    struct timespec savedAt_ {};
    std::set<int> open_;
};

}  // namespace vexmor::test

#endif
