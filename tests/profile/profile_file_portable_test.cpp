// The portable reader's system calls failing one at a time: each row puts a
// fake call table in, which passes every call through to the system except
// the ones the row makes fail or lets the file change under, and checks what
// the reader answers and that every descriptor it opened is closed.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "profile/file_calls_portable.h"
#include "profile/profile_file_portable.h"
#include "support/temp_files.h"

namespace vexmor::test {
namespace {

enum class Call { Open, Fstat, Read, Lseek };

enum class Effect {
    Fail,       // the call fails with `error`
    ShortRead,  // read() hands out at most 3 bytes
    HugeSize,   // fstat() reports a file of 2 GiB
};

// Calls `first` to `last` (counted from 1, per kind of call) misbehave.
struct Fault {
    Call call;
    int first;
    int last;
    Effect effect = Effect::Fail;
    int error = 0;
};
constexpr int kEvery = 1 << 30;

// How the file changes under the reader: after the reader's first read pass,
// or after every pass (the file then alternates between two texts).
enum class Change { None, AfterFirstPass, AfterEveryPass };

const char kFileName[] = "profile.ini";
const std::string kText = "[Offices]\nA=\n[OfficeA]\nCountry=1080\n";
const std::string kGrown = kText + "Office=grown after the first pass\n";
const std::string kShrunk = "[Offices]\n";
const std::string kSameSizeOther = std::string(kText.size(), 'x');

struct FileFaultCase {
    const char* name;
    std::vector<Fault> faults;
    Change change = Change::None;
    std::string changedText;
    std::optional<std::string> expected;  // nullopt: answered as a missing file
};

// A failing row names itself, not its bytes.
void PrintTo(const FileFaultCase& row, std::ostream* out) {
    *out << row.name;
}

class FakeFileCalls;
FakeFileCalls* gFake = nullptr;

class FakeFileCalls {
public:
    FakeFileCalls(const FileFaultCase& row, const TempFolder& folder) : row_(row), folder_(folder) {
        saved_ = FileCallsInUse();
        gFake = this;
        FileCallsInUse() = FileCalls{&Open, &Fstat, &Read, &Lseek, &Close};
    }
    ~FakeFileCalls() {
        FileCallsInUse() = saved_;
        gFake = nullptr;
    }
    FakeFileCalls(const FakeFileCalls&) = delete;
    FakeFileCalls& operator=(const FakeFileCalls&) = delete;

    int Opened() const { return opened_; }
    int Closed() const { return closed_; }
    const std::set<int>& StillOpen() const { return open_; }
    int StrayCloses() const { return strayCloses_; }

private:
    static int Open(const char* path, int flags) { return gFake->DoOpen(path, flags); }
    static int Fstat(int fd, struct stat* status) { return gFake->DoFstat(fd, status); }
    static ssize_t Read(int fd, void* buffer, std::size_t size) { return gFake->DoRead(fd, buffer, size); }
    static off_t Lseek(int fd, off_t offset, int whence) { return gFake->DoLseek(fd, offset, whence); }
    static int Close(int fd) { return gFake->DoClose(fd); }

    // The fault that call number `n` of its kind meets, if any.
    const Fault* FaultFor(Call call, int n) const {
        for (const Fault& fault : row_.faults) {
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
        if (fault != nullptr && result == 0) status->st_size = off_t{1} << 31;
        return result;
    }
    ssize_t DoRead(int fd, void* buffer, std::size_t size) {
        const Fault* fault = FaultFor(Call::Read, ++reads_);
        if (fault != nullptr && fault->effect == Effect::Fail) return Fail<ssize_t>(*fault);
        const ssize_t got = system_.read(fd, buffer, fault != nullptr ? std::min<std::size_t>(size, 3) : size);
        if (got == 0) ChangeAfterPass(++passes_);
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

    // Rewrites the file in place, as a host saving it would, once a read pass
    // has reached its end.
    void ChangeAfterPass(int pass) {
        if (row_.change == Change::None || (row_.change == Change::AfterFirstPass && pass != 1)) return;
        const bool changed = row_.change == Change::AfterFirstPass || pass % 2 == 1;
        folder_.Write(kFileName, changed ? row_.changedText : kText);
    }

    const FileFaultCase& row_;
    const TempFolder& folder_;
    FileCalls saved_{};
    const FileCalls system_ = SystemFileCalls();
    int opens_ = 0, fstats_ = 0, reads_ = 0, lseeks_ = 0, passes_ = 0;
    int opened_ = 0, closed_ = 0, strayCloses_ = 0;
    std::set<int> open_;
};

std::vector<FileFaultCase> FileFaultCases() {
    const auto fail = [](Call call, int first, int last, int error) {
        return Fault{call, first, last, Effect::Fail, error};
    };
    // A small file takes two reads a pass: its bytes, then the end. The
    // second pass checks that the file still holds what the first one read.
    return {
        {"no_fault", {}, Change::None, "", kText},
        {"open_fails", {fail(Call::Open, 1, 1, EACCES)}, Change::None, "", std::nullopt},
        {"open_interrupted_once", {fail(Call::Open, 1, 1, EINTR)}, Change::None, "", kText},
        {"fstat_fails", {fail(Call::Fstat, 1, 1, EIO)}, Change::None, "", std::nullopt},
        {"fstat_reports_a_file_too_big", {Fault{Call::Fstat, 1, 1, Effect::HugeSize}}, Change::None, "", std::nullopt},
        {"lseek_fails", {fail(Call::Lseek, 1, kEvery, ESPIPE)}, Change::None, "", std::nullopt},
        // The check pass cannot start: the file is read again from its start.
        {"lseek_fails_once_before_the_check", {fail(Call::Lseek, 2, 2, EIO)}, Change::None, "", kText},
        {"fstat_fails_on_the_second_attempt",
         {fail(Call::Lseek, 2, 2, EIO), fail(Call::Fstat, 2, 2, EIO)},
         Change::None,
         "",
         std::nullopt},
        {"read_interrupted_once", {fail(Call::Read, 1, 1, EINTR)}, Change::None, "", kText},
        {"read_interrupted_in_the_check_pass", {fail(Call::Read, 3, 3, EINTR)}, Change::None, "", kText},
        {"read_interrupted_at_the_end", {fail(Call::Read, 2, 2, EINTR)}, Change::None, "", kText},
        {"read_fails", {fail(Call::Read, 1, 1, EIO)}, Change::None, "", std::nullopt},
        {"read_fails_at_the_end", {fail(Call::Read, 2, 2, EIO)}, Change::None, "", std::nullopt},
        // A check that cannot read proves nothing: the file is read again.
        {"read_fails_once_in_the_check_pass", {fail(Call::Read, 3, 3, EIO)}, Change::None, "", kText},
        {"reads_fail_from_the_check_pass_on", {fail(Call::Read, 3, kEvery, EIO)}, Change::None, "", std::nullopt},
        {"short_reads", {Fault{Call::Read, 1, kEvery, Effect::ShortRead}}, Change::None, "", kText},
        {"file_grows_between_passes", {}, Change::AfterFirstPass, kGrown, kGrown},
        {"file_shrinks_between_passes", {}, Change::AfterFirstPass, kShrunk, kShrunk},
        {"file_changes_to_the_same_size", {}, Change::AfterFirstPass, kSameSizeOther, kSameSizeOther},
        // No two passes agree: no read can be shown to be of one version.
        {"file_changes_under_every_pass", {}, Change::AfterEveryPass, kGrown, std::nullopt},
    };
}

class ProfileFileFaults : public ::testing::TestWithParam<FileFaultCase> {};

TEST_P(ProfileFileFaults, AnswersAsDefinedAndClosesWhatItOpened) {
    const FileFaultCase& row = GetParam();
    const TempFolder folder;
    const std::string path = folder.Write(kFileName, kText);
    std::optional<std::string> answer;
    {
        FakeFileCalls fake(row, folder);
        answer = ReadRegularProfileFile(path);
        EXPECT_LE(fake.Opened(), 1) << "one descriptor a read";
        EXPECT_EQ(fake.Closed(), fake.Opened()) << "descriptors opened and closed";
        EXPECT_TRUE(fake.StillOpen().empty()) << "a descriptor was left open";
        EXPECT_EQ(fake.StrayCloses(), 0) << "closed a descriptor it never opened";
    }
    ASSERT_EQ(answer.has_value(), row.expected.has_value()) << (answer ? "read" : "answered as missing");
    if (answer) {
        EXPECT_EQ(*answer, *row.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileFileFaults, ::testing::ValuesIn(FileFaultCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a fake the table holds the system's own calls.
TEST(ProfileFileCalls, AreTheSystemsUnlessReplaced) {
    const FileCalls system = SystemFileCalls();
    const FileCalls& inUse = FileCallsInUse();
    EXPECT_EQ(inUse.open, system.open);
    EXPECT_EQ(inUse.fstat, system.fstat);
    EXPECT_EQ(inUse.read, system.read);
    EXPECT_EQ(inUse.lseek, system.lseek);
    EXPECT_EQ(inUse.close, system.close);
}

}  // namespace
}  // namespace vexmor::test
