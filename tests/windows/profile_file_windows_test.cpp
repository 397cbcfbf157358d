// Our own reader over the Windows file calls (the command-line tool's core
// on Windows): a file by a Unicode name read whole, the reasons it gives
// when there is none, and a file that changes under every read. A fake call
// table passes every call through to the system except the ones a row
// changes; time passes in it without being waited for.
#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "profile/reader/file_calls_windows.h"
#include "profile/reader/profile_file.h"

namespace vexmor::test {
namespace {

const std::string kText = "[Offices]\nA=\n[OfficeA]\nCountry=1080\n";

// What a row changes of the system's calls.
struct Fakes {
    DWORD createFails = 0;          // CreateFileW fails with this error
    bool stampKeepsMoving = false;  // every look at the file finds a new last write time
    DWORD fileType = 0;             // GetFileType answers this, when not 0
    int readFailsAt = -1;           // the ReadFile call (0 the first) that fails
};

Fakes g_fakes;
ULONGLONG g_now = 0;
int g_reads = 0;
DWORD g_moved = 0;
int g_open = 0;

HANDLE WINAPI FakeCreate(LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                         DWORD flags, HANDLE model) {
    if (g_fakes.createFails != 0) {
        SetLastError(g_fakes.createFails);
        return INVALID_HANDLE_VALUE;
    }
    const HANDLE file = CreateFileW(path, access, share, security, disposition, flags, model);
    if (file != INVALID_HANDLE_VALUE) ++g_open;
    return file;
}

BOOL WINAPI FakeInformation(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information) {
    const BOOL answered = GetFileInformationByHandle(file, information);
    if (answered != 0 && g_fakes.stampKeepsMoving) information->ftLastWriteTime.dwLowDateTime += ++g_moved;
    return answered;
}

DWORD WINAPI FakeType(HANDLE file) {
    return g_fakes.fileType != 0 ? g_fakes.fileType : GetFileType(file);
}

BOOL WINAPI FakeRead(HANDLE file, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped) {
    if (g_reads++ == g_fakes.readFailsAt) {
        SetLastError(ERROR_IO_DEVICE);
        return FALSE;
    }
    return ReadFile(file, buffer, size, read, overlapped);
}

BOOL WINAPI FakeClose(HANDLE file) {
    --g_open;
    return CloseHandle(file);
}

ULONGLONG WINAPI FakeTicks() {
    return g_now;
}

VOID WINAPI FakeSleep(DWORD milliseconds) {
    g_now += milliseconds;
}

class WindowsProfileFile : public ::testing::Test {
protected:
    void SetUp() override {
        g_fakes = {};
        g_now = 0;
        g_reads = 0;
        g_moved = 0;
        g_open = 0;
        WindowsFileCalls& calls = WindowsFileCallsInUse();
        calls.createFileW = FakeCreate;
        calls.getFileInformationByHandle = FakeInformation;
        calls.getFileType = FakeType;
        calls.readFile = FakeRead;
        calls.closeHandle = FakeClose;
        calls.getTickCount64 = FakeTicks;
        calls.sleep = FakeSleep;
    }
    void TearDown() override {
        WindowsFileCallsInUse() = SystemWindowsFileCalls();
        EXPECT_EQ(g_open, 0) << "a handle the reader opened is still open";
    }

    // A file in a folder named in Cyrillic and Japanese, its UTF-8 path.
    static std::string WriteProfile(const std::string& text) {
        const std::wstring folder = L"\u041f\u0440\u043e\u0444\u0438\u043b\u0438 \u65e5\u672c\u8a9e";
        CreateDirectoryW(folder.c_str(), nullptr);
        const std::wstring file = folder + L"\\\u043f\u0440\u043e\u0444\u0438\u043b\u044c.ini";
        const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        CloseHandle(handle);
        return "\xd0\x9f\xd1\x80\xd0\xbe\xd1\x84\xd0\xb8\xd0\xbb\xd0\xb8 \xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e/"
               "\xd0\xbf\xd1\x80\xd0\xbe\xd1\x84\xd0\xb8\xd0\xbb\xd1\x8c.ini";
    }
};

TEST_F(WindowsProfileFile, ReadsAFileByItsUnicodeNameWhole) {
    const ProfileFileRead read = ReadRegularProfileFile(WriteProfile(kText));
    ASSERT_EQ(read.failure, ProfileFileFailure::None) << read.error;
    ASSERT_TRUE(read.bytes.has_value());
    EXPECT_EQ(read.bytes->View(), kText);
    EXPECT_EQ(g_now, 0u) << "a file that holds still is read without a pause";
}

TEST_F(WindowsProfileFile, AnEmptyFileIsReadAsEmpty) {
    const ProfileFileRead read = ReadRegularProfileFile(WriteProfile(""));
    ASSERT_EQ(read.failure, ProfileFileFailure::None);
    EXPECT_EQ(read.bytes->Size(), 0u);
}

struct FailureCase {
    const char* name;
    Fakes fakes;
    const char* path;  // "" for the Unicode profile; a name of its own else
    ProfileFileFailure failure;
    int error;
};

void PrintTo(const FailureCase& row, std::ostream* out) {
    *out << row.name;
}

class WindowsProfileFileFailure : public WindowsProfileFile, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WindowsProfileFileFailure, GivesTheReasonTheReaderKnows) {
    const FailureCase& row = GetParam();
    const std::string profile = WriteProfile(kText);
    g_fakes = row.fakes;
    const ProfileFileRead read = ReadRegularProfileFile(*row.path != '\0' ? std::string(row.path) : profile);
    EXPECT_EQ(read.failure, row.failure);
    EXPECT_EQ(read.error, row.error);
    EXPECT_FALSE(read.bytes.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WindowsProfileFileFailure,
    ::testing::Values(
        FailureCase{"no_such_file", {}, "no such file.ini", ProfileFileFailure::Missing, ENOENT},
        FailureCase{"no_such_folder", {}, "no such folder/a.ini", ProfileFileFailure::Missing, ENOENT},
        FailureCase{"a_folder", {}, ".", ProfileFileFailure::Directory, 0},
        FailureCase{"access_denied", {.createFails = ERROR_ACCESS_DENIED}, "", ProfileFileFailure::Unreadable, EACCES},
        FailureCase{
            "shared_away", {.createFails = ERROR_SHARING_VIOLATION}, "", ProfileFileFailure::Unreadable, EACCES},
        FailureCase{"a_pipe_or_device", {.fileType = FILE_TYPE_PIPE}, "", ProfileFileFailure::NotRegular, 0},
        FailureCase{"read_fails", {.readFailsAt = 0}, "", ProfileFileFailure::Unreadable, EIO},
        FailureCase{"kept_changing", {.stampKeepsMoving = true}, "", ProfileFileFailure::KeptChanging, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The table's "" names the Unicode file; the empty path itself is here.
TEST_F(WindowsProfileFile, AnEmptyPathIsAMissingFile) {
    const ProfileFileRead read = ReadRegularProfileFile("");
    EXPECT_EQ(read.failure, ProfileFileFailure::Missing);
    EXPECT_EQ(read.error, ENOENT);
}

TEST_F(WindowsProfileFile, AFileThatKeepsChangingIsGivenUpAfterItsTime) {
    const std::string profile = WriteProfile(kText);
    g_fakes.stampKeepsMoving = true;
    const ProfileFileRead read = ReadRegularProfileFile(profile);
    EXPECT_EQ(read.failure, ProfileFileFailure::KeptChanging);
    EXPECT_GE(g_now, ULONGLONG{kGiveUpAfterSeconds} * 1000);
    EXPECT_LT(g_now, ULONGLONG{kGiveUpAfterSeconds} * 1000 + 100) << "it waits no longer than its time and a pause";
}

}  // namespace
}  // namespace vexmor::test
