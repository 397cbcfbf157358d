// Why our own reader gave no text reaches the host as errno: each way a read
// of the file fails, made by the stand-in system calls, against the code a
// host reads after each export that reads a profile.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "support/fake_file_calls.h"
#include "support/temp_files.h"
#include "vexmor.h"

namespace vexmor::test {
namespace {

const char kProfile[] = "[SalesInformation]\nTaxRates=Prices include VAT.\n";

// errno after each export that reads the profile, with a stale code before each.
std::vector<int> CodesOfEveryProfileCall(const char* path) {
    InternationalData record;
    InternationalData records[2];
    const uint32_t ids[] = {1080, 1222};
    char buffer[300];
    std::vector<int> codes;
    const auto ask = [&](auto call) {
        errno = EXDEV;
        call();
        const int code = errno;
        codes.push_back(code);
    };
    ask([&] { return GetInternationalData(1080, path, &record); });
    ask([&] { return GetInternationalDataList(path, ids, 2, records); });
    ask([&] { return GetWebSite(1080, path, nullptr); });
    ask([&] { return GetWebSiteEx(1080, path, buffer, sizeof buffer); });
    ask([&] { return GetTaxInformation(path, nullptr); });
    ask([&] { return GetTaxInformationEx(path, buffer, sizeof buffer); });
    return codes;
}

TEST(FileReason, EachFailedReadHasItsCode) {
    const struct {
        const char* what;
        std::vector<Fault> faults;
        int code;
    } cases[] = {
        {"a file read whole", {}, 0},
        {"open() refused: no permission", {Fault{Call::Open, 1, kEvery, Effect::Fail, EACCES}}, EACCES},
        {"open() refused: a loop of links", {Fault{Call::Open, 1, kEvery, Effect::Fail, ELOOP}}, EACCES},
        {"a path through a file", {Fault{Call::Open, 1, kEvery, Effect::Fail, ENOTDIR}}, ENOENT},
        {"fstat() failed", {Fault{Call::Fstat, 1, kEvery, Effect::Fail, EIO}}, EACCES},
        {"read() failed", {Fault{Call::Read, 1, kEvery, Effect::Fail, EIO}}, EACCES},
        {"larger than the reader takes",
         {Fault{Call::Fstat, 1, kEvery, Effect::ReportSize, 0, std::int64_t{3} << 30}},
         EACCES},
        {"rewritten under every read", {Fault{Call::Fstat, 1, kEvery, Effect::NewStamp}}, EAGAIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        const std::string path = folder.Write("p.ini", kProfile);
        FakeFileSetup setup;
        setup.faults = c.faults;
        const FakeFileCalls fake(setup, path);
        for (const int code : CodesOfEveryProfileCall(path.c_str())) EXPECT_EQ(code, c.code) << std::strerror(code);
    }
}

// A close() that fails after the read must not leave its errno as the answer's.
TEST(FileReason, TheCodeIsSetAfterTheFileIsClosed) {
    const TempFolder folder;
    const std::string path = folder.Write("p.ini", kProfile);
    FakeFileSetup setup;
    const FakeFileCalls fake(setup, path);
    FileCalls& calls = FileCallsInUse();
    const auto close = calls.close;
    static int (*realClose)(int) = nullptr;
    realClose = close;
    calls.close = [](int fd) {
        realClose(fd);
        errno = EBADF;
        return -1;
    };
    for (const int code : CodesOfEveryProfileCall(path.c_str())) EXPECT_EQ(code, 0) << std::strerror(code);
    calls.close = close;
}

}  // namespace
}  // namespace vexmor::test
