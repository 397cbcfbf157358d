// The portable reader's system calls failing, misreporting or meeting a file
// that changes, one row at a time: each row puts a fake call table in, which
// passes every call through to the system except the ones the row changes,
// and checks what the reader answers, why, and that every descriptor it
// opened is closed. Time passes in the fake without being waited for.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "profile/reader/profile_file.h"
#include "profile/reader/profile_image.h"
#include "support/fake_file_calls.h"
#include "support/temp_files.h"

namespace vexmor::test {
namespace {

constexpr std::int64_t kMillisecond = 1'000'000;
constexpr std::int64_t kSecond = 1000 * kMillisecond;

const std::string kText = "[Offices]\nA=\n[OfficeA]\nCountry=1080\n";
const std::string kGrown = kText + "Office=grown after the first pass\n";
const std::string kShrunk = "[Offices]\n";
const std::string kSameSizeOther = std::string(kText.size(), 'x');
// More than three of the reader's pieces, each unlike the others.
const std::string kBig = [] {
    std::string text = kText;
    for (int i = 0; text.size() < 200'000; ++i) text += "; line " + std::to_string(i) + "\n";
    return text;
}();

struct FileFaultCase {
    const char* name;
    FakeFileSetup setup;
    ProfileFileFailure failure = ProfileFileFailure::None;
    std::optional<std::string> bytes;  // what a read without failure gives
    int error = 0;                     // the errno a failure reports
    std::int64_t waitsAtLeast = 0;     // in pauses before it answers, in nanoseconds (real time adds)
    std::int64_t waitsAtMost = 50 * kMillisecond;
    std::string fileText = kText;  // what the file holds
};

// A failing row names itself, not its bytes.
void PrintTo(const FileFaultCase& row, std::ostream* out) {
    *out << row.name;
}

FakeFileSetup Faults(std::vector<Fault> faults, FileSystem fileSystem = FileSystem::Ext4) {
    FakeFileSetup setup;
    setup.faults = std::move(faults);
    setup.fileSystem = fileSystem;
    return setup;
}

FakeFileSetup Changing(Change change, std::string changedText, FileSystem fileSystem = FileSystem::Ext4,
                       std::vector<Fault> faults = {}) {
    FakeFileSetup setup = Faults(std::move(faults), fileSystem);
    setup.change = change;
    setup.originalText = kText;
    setup.changedText = std::move(changedText);
    return setup;
}

std::vector<FileFaultCase> FileFaultCases() {
    using F = ProfileFileFailure;
    const auto fail = [](Call call, int first, int last, int error) {
        return Fault{call, first, last, Effect::Fail, error};
    };
    const auto size = [](std::int64_t bytes) { return Fault{Call::Fstat, 1, 1, Effect::ReportSize, 0, bytes}; };
    const auto limit = static_cast<std::int64_t>(kMaxProfileFileBytes);
    const std::int64_t giveUp = std::int64_t{kGiveUpAfterSeconds} * kSecond;
    // A small file takes two reads a pass: its bytes, then the end.
    return {
        {"no_fault", Faults({}), F::None, kText},
        {"open_refused", Faults({fail(Call::Open, 1, 1, EACCES)}), F::Unreadable, {}, EACCES},
        {"open_finds_nothing", Faults({fail(Call::Open, 1, 1, ENOENT)}), F::Missing, {}, ENOENT},
        {"open_interrupted_once", Faults({fail(Call::Open, 1, 1, EINTR)}), F::None, kText},
        {"fstat_fails", Faults({fail(Call::Fstat, 1, 1, EIO)}), F::Unreadable, {}, EIO},
        {"fstat_fails_after_the_read", Faults({fail(Call::Fstat, 3, 3, EIO)}), F::Unreadable, {}, EIO},
        // The size limit, told by fstat() without a file that big: at the
        // limit the file is read, one byte over it is not.
        {"size_at_the_limit", Faults({size(limit)}), F::None, kText},
        {"size_one_byte_over_the_limit", Faults({size(limit + 1)}), F::TooLarge, {}},
        {"lseek_fails", Faults({fail(Call::Lseek, 1, kEvery, ESPIPE)}), F::Unreadable, {}, ESPIPE},
        // Only the barrier before the read: its answer is not needed.
        {"barrier_fails", Faults({fail(Call::Lseek, 1, 1, EINVAL)}), F::None, kText},
        {"read_interrupted_once", Faults({fail(Call::Read, 1, 1, EINTR)}), F::None, kText},
        {"read_interrupted_at_the_end", Faults({fail(Call::Read, 2, 2, EINTR)}), F::None, kText},
        {"read_fails", Faults({fail(Call::Read, 1, 1, EIO)}), F::Unreadable, {}, EIO},
        {"read_fails_at_the_end", Faults({fail(Call::Read, 2, 2, EIO)}), F::Unreadable, {}, EIO},
        {"short_reads", Faults({Fault{Call::Read, 1, kEvery, Effect::ShortRead}}), F::None, kText},
        // Saved between the first pass and its last fstat(): read again.
        {"file_grows_during_the_read", Changing(Change::AfterFirstPass, kGrown), F::None, kGrown},
        {"file_shrinks_during_the_read", Changing(Change::AfterFirstPass, kShrunk), F::None, kShrunk},
        {"file_changes_to_the_same_size", Changing(Change::AfterFirstPass, kSameSizeOther), F::None, kSameSizeOther},
        // Saved under every pass: after the deadline, a failure, never the
        // file passed off as missing or a pass handed out.
        {"file_changes_under_every_pass",
         Changing(Change::AfterEveryPass, kGrown),
         F::KeptChanging,
         {},
         0,
         giveUp - kSecond,
         giveUp + kSecond},
        {"stamp_changes_under_every_pass",
         Faults({Fault{Call::Fstat, 1, kEvery, Effect::NewStamp}}),
         F::KeptChanging,
         {},
         0,
         giveUp - kSecond,
         giveUp + kSecond},
        // Saved in this tick of the coarse clock, whose stamp a save in the
        // same tick could set again: the read waits until one cannot.
        {"stamp_from_this_tick", Faults({Fault{Call::Fstat, 1, kEvery, Effect::StampNow}}), F::None, kText, 0,
         10 * kMillisecond, 50 * kMillisecond},
        {"stamp_in_whole_seconds", Faults({Fault{Call::Fstat, 1, kEvery, Effect::StampNowInWholeSeconds}}), F::None,
         kText, 0, 1 * kSecond, 2 * kSecond + 50 * kMillisecond},
        // Where writes are not waited out, a second pass must agree, also
        // when the stamps did not show the save.
        {"network_file_system_reads_twice", Faults({}, FileSystem::Network), F::None, kText},
        // More than one piece: the second pass compares each piece at its place.
        {"network_file_system_reads_a_big_file_twice", Faults({}, FileSystem::Network), F::None, kBig, 0, 0,
         50 * kMillisecond, kBig},
        // A stamp above the coarse clock may be stamped again by a save in
        // the same tick, which then leaves no trace in fstat(): the first
        // pass, begun in one text and ended in another, is read again.
        {"saved_mid_read_under_a_stamp_above_the_coarse_clock",
         Changing(Change::InFirstRead, kSameSizeOther, FileSystem::Ext4,
                  {Fault{Call::Fstat, 1, kEvery, Effect::FrozenAboveCoarseClock},
                   Fault{Call::Read, 1, kEvery, Effect::ShortRead}}),
         F::None, kSameSizeOther},
        {"network_file_system_saved_under_the_check",
         Changing(Change::AfterFirstPass, kSameSizeOther, FileSystem::Network,
                  {Fault{Call::Fstat, 1, kEvery, Effect::Frozen}}),
         F::None, kSameSizeOther},
    };
}

class ProfileFileFaults : public ::testing::TestWithParam<FileFaultCase> {};

TEST_P(ProfileFileFaults, AnswersAsDefinedAndClosesWhatItOpened) {
    const FileFaultCase& row = GetParam();
    const TempFolder folder;
    const std::string path = folder.Write("profile.ini", row.fileText);
    ProfileFileRead answer;
    {
        FakeFileCalls fake(row.setup, path);
        answer = ReadRegularProfileFile(path);
        EXPECT_LE(fake.Opened(), 1) << "one descriptor a read";
        EXPECT_EQ(fake.Closed(), fake.Opened()) << "descriptors opened and closed";
        EXPECT_TRUE(fake.StillOpen().empty()) << "a descriptor was left open";
        EXPECT_EQ(fake.StrayCloses(), 0) << "closed a descriptor it never opened";
        EXPECT_GE(fake.Waited(), row.waitsAtLeast);
        EXPECT_LE(fake.Waited(), row.waitsAtMost);
    }
    EXPECT_EQ(answer.failure, row.failure);
    if (row.failure == ProfileFileFailure::None) {
        ASSERT_TRUE(answer.bytes.has_value());
        EXPECT_EQ(answer.bytes->View(), *row.bytes);
    } else {
        EXPECT_FALSE(answer.bytes.has_value()) << "bytes handed out with a failure";
        if (row.error != 0) {
            EXPECT_EQ(answer.error, row.error);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileFileFaults, ::testing::ValuesIn(FileFaultCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// What the path names, as the reader tells it, with no fake in the way.
TEST(ProfileFileKinds, SayWhatThePathNames) {
    const TempFolder folder;
    const std::string file = folder.Write("profile.ini", kText);
    struct Row {
        std::string path;
        ProfileFileFailure failure;
    };
    const Row rows[] = {
        {file, ProfileFileFailure::None},
        {"", ProfileFileFailure::Missing},
        {folder.Path("absent.ini"), ProfileFileFailure::Missing},
        {file + "/below-a-file.ini", ProfileFileFailure::Missing},
        {folder.Path(""), ProfileFileFailure::Directory},
        {"/dev/null", ProfileFileFailure::NotRegular},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ReadRegularProfileFile(row.path).failure, row.failure) << row.path;
    }
}

// Without a fake the table holds the system's own calls.
TEST(ProfileFileCalls, AreTheSystemsUnlessReplaced) {
    const FileCalls system = SystemFileCalls();
    const FileCalls& inUse = FileCallsInUse();
    EXPECT_EQ(inUse.open, system.open);
    EXPECT_EQ(inUse.fstat, system.fstat);
    EXPECT_EQ(inUse.fstatfs, system.fstatfs);
    EXPECT_EQ(inUse.read, system.read);
    EXPECT_EQ(inUse.lseek, system.lseek);
    EXPECT_EQ(inUse.close, system.close);
    EXPECT_EQ(inUse.clockGettime, system.clockGettime);
    EXPECT_EQ(inUse.nanosleep, system.nanosleep);
}

}  // namespace
}  // namespace vexmor::test
