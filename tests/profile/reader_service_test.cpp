// Our own profile reader beyond the shared table: paths that name no readable
// regular file, one read of the file per service object, one object asked
// many things, bytes from memory, running out of memory, arbitrary bytes, a
// big file, and the line numbers of the parse.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "profile/profile_service.h"
#include "profile/profile_service_cases.h"
#include "profile/reader/profile_image.h"
#include "profile/reader/reader_service.h"
#include "support/allocation_walk.h"
#include "support/temp_files.h"

namespace vexmor::test {
namespace {

using namespace std::chrono_literals;

std::string Value(ProfileService& service, const char* section, const char* key) {
    char buffer[260];
    service.GetString(section, key, "<default>", buffer, sizeof buffer);
    return buffer;
}

// Bytes this process has read through read() and its kind so far.
std::uint64_t BytesReadByProcess() {
    std::ifstream io("/proc/self/io");
    std::string field;
    std::uint64_t value = 0;
    while (io >> field >> value) {
        if (field == "rchar:") return value;
    }
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

std::size_t OpenDescriptorCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// The answers for a file that does not exist, checked for every kind of read;
// nothing of the path may be read.
void ExpectAnsweredAsMissing(const std::string& path) {
    SCOPED_TRACE(path);
    const std::uint64_t readBefore = BytesReadByProcess();
    const auto service = OpenProfileService(path);
    char buffer[64];
    EXPECT_EQ(service->GetString("a", "k", "def  ", buffer, sizeof buffer), 3u);
    EXPECT_STREQ(buffer, "def");
    EXPECT_EQ(service->GetString("a", nullptr, "", buffer, sizeof buffer), 0u);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(service->GetString(nullptr, nullptr, "", buffer, sizeof buffer), 0u);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(service->GetInt("a", "k", 42), 42);
    // /proc/self/io is read with a buffer of its own, below a page.
    EXPECT_LT(BytesReadByProcess() - readBefore, 4096u) << "the path's content was read";
}

TEST(PortableProfilePaths, NoReadableRegularFileIsAMissingFile) {
    TempFolder folder;
    const std::string file = folder.Write("real.ini", "[a]\nk=v\n");
    std::filesystem::create_directory(folder.Path("folder.ini"));
    std::filesystem::create_symlink("loop-b", folder.Path("loop-a"));
    std::filesystem::create_symlink("loop-a", folder.Path("loop-b"));
    std::filesystem::create_symlink("nowhere.ini", folder.Path("dangling.ini"));

    ExpectAnsweredAsMissing("");
    ExpectAnsweredAsMissing(folder.Path("absent.ini"));
    ExpectAnsweredAsMissing(folder.Path("folder.ini"));
    ExpectAnsweredAsMissing(folder.Path("loop-a"));
    ExpectAnsweredAsMissing(folder.Path("dangling.ini"));
    ExpectAnsweredAsMissing(file + "/inside.ini");
    ExpectAnsweredAsMissing("/dev/zero");
    ExpectAnsweredAsMissing("/dev/null");

    // The same file through a link is read as usual.
    std::filesystem::create_symlink(file, folder.Path("link.ini"));
    const auto linked = OpenProfileService(folder.Path("link.ini"));
    EXPECT_EQ(Value(*linked, "a", "k"), "v");
}

TEST(PortableProfilePaths, UnreadableFileIsAMissingFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its mode";
    TempFolder folder;
    const std::string file = folder.Write("locked.ini", "[a]\nk=v\n");
    ASSERT_EQ(chmod(file.c_str(), 0), 0);
    ExpectAnsweredAsMissing(file);
}

// A FIFO is answered at once, whether or not a writer holds it open: the call
// runs on a thread of its own, and should it hang, closing every writer ends it.
// A read that waits for the FIFO waits for ever, so the minute allowed only
// tells a hang from a slow machine.
TEST(PortableProfilePaths, FifoIsAnsweredAtOnce) {
    TempFolder folder;
    const std::string fifo = folder.Path("fifo.ini");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    for (const bool writerOpen : {false, true}) {
        SCOPED_TRACE(writerOpen ? "a writer holds the FIFO open" : "no writer");
        int writer = writerOpen ? open(fifo.c_str(), O_RDWR | O_NONBLOCK) : -1;
        if (writerOpen) {
            ASSERT_GE(writer, 0);
        }
        auto answer = std::async(std::launch::async, [&fifo] {
            const auto service = OpenProfileService(fifo);
            return Value(*service, "a", "k");
        });
        if (answer.wait_for(60s) == std::future_status::timeout) {
            ADD_FAILURE() << "the read waited for the FIFO";
            if (writer >= 0) close(writer);
            writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);  // lets a waiting open() go on
            if (writer >= 0) close(writer);
            writer = -1;
        }
        EXPECT_EQ(answer.get(), "<default>");
        if (writer >= 0) close(writer);
    }
}

TEST(PortableProfileService, ReadsItsFileOnceOnTheFirstRequest) {
    TempFolder folder;
    const std::string path = folder.Write("p.ini", "[a]\nk=1\n[b]\nm=2\n");
    const std::uint64_t before = ProfileImageParseCount();

    const auto service = OpenProfileService(path);
    EXPECT_EQ(ProfileImageParseCount(), before) << "read before any request";
    char buffer[64];
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Value(*service, "a", "k"), "1");
        EXPECT_EQ(service->GetString("a", nullptr, "", buffer, sizeof buffer), 2u);
        EXPECT_EQ(service->GetString(nullptr, nullptr, "", buffer, sizeof buffer), 4u);
        EXPECT_EQ(service->GetInt("b", "m", 0), 2);
        EXPECT_EQ(Value(*service, "none", "k"), "<default>");
    }
    EXPECT_EQ(ProfileImageParseCount(), before + 1);

    // The object keeps answering from the version it read; a new one reads anew.
    folder.Write("p.ini", "[a]\nk=changed\n");
    EXPECT_EQ(Value(*service, "a", "k"), "1");
    EXPECT_EQ(service->GetInt("b", "m", 0), 2);
    EXPECT_EQ(ProfileImageParseCount(), before + 1);

    const auto fresh = OpenProfileService(path);
    EXPECT_EQ(Value(*fresh, "a", "k"), "changed");
    EXPECT_EQ(fresh->GetInt("b", "m", 0), 0);
    EXPECT_EQ(ProfileImageParseCount(), before + 2);
}

TEST(PortableProfileService, AFileThatAppearsLaterIsSeenByANewObjectOnly) {
    TempFolder folder;
    const std::string path = folder.Path("late.ini");
    const auto early = OpenProfileService(path);
    EXPECT_EQ(Value(*early, "a", "k"), "<default>");
    folder.Write("late.ini", "[a]\nk=v\n");
    EXPECT_EQ(Value(*early, "a", "k"), "<default>");
    EXPECT_EQ(Value(*OpenProfileService(path), "a", "k"), "v");
}

// The object keeps what it found for the last request (the section, the key
// list built so far) to answer the next one: one object per file, asked the
// whole table in order and then backwards, answers every row as the table
// says. It reads the file's bytes from memory, as the fuzzers drive it.
TEST(PortableProfileService, OneObjectFromMemoryAnswersTheWholeTable) {
    std::map<const ProfileFixture*, std::unique_ptr<ProfileService>> services;
    std::vector<const ProfileStringCase*> order;
    for (const ProfileStringCase& c : kProfileStringCases) {
        if (c.file->kind != FixtureKind::Bytes) continue;
        order.push_back(&c);
        auto& service = services[c.file];
        if (!service) service = OpenProfileServiceOnBytes(std::string(c.file->bytes));
    }
    const std::size_t rows = order.size();
    order.insert(order.end(), order.rbegin(), order.rend());
    ASSERT_GT(rows, 50u);

    for (const ProfileStringCase* c : order) {
        SCOPED_TRACE(std::string(c->file->name) + " [" + (c->section ? c->section : "null") + "] " +
                     (c->key ? c->key : "null") + ", size " + std::to_string(c->size));
        std::vector<char> buffer(c->size + 16, '\xCC');
        const std::uint32_t result =
            services[c->file]->GetString(c->section, c->key, c->defaultText, buffer.data(), c->size);
        EXPECT_EQ(result, c->result);
        std::string expected(c->bytes);
        expected.resize(buffer.size(), '\xCC');
        EXPECT_EQ(std::string(buffer.data(), buffer.size()), expected);
    }
}

// A reader grows its buffer until a key list fits, and the object extends the
// list it built only as far as each buffer takes: growing, shrinking and
// alternating buffers and sections all give the list cut as documented.
TEST(PortableProfileService, KeyListsFollowTheBufferSize) {
    std::string profile = "[other]\nx=1\n[keys]\n";
    std::string whole;
    for (int i = 0; i < 300; ++i) {
        const std::string name = "key" + std::to_string(i);
        profile += name + "=v\n;comment" + std::to_string(i) + "=c\nno equals sign\n";
        whole += name + '\0';
    }
    auto expectList = [&whole](ProfileService& service, std::uint32_t size) {
        SCOPED_TRACE("size " + std::to_string(size));
        std::vector<char> buffer(size + 16, '\xCC');
        const std::uint32_t result = service.GetString("keys", nullptr, "", buffer.data(), size);
        std::string expected;
        if (size <= 2) {
            expected = std::string(size == 0 ? 0 : 1, '\0');  // no room: the empty default
        } else if (whole.size() <= size - 2) {
            expected = whole + '\0';
        } else {
            expected = whole.substr(0, size - 2) + std::string(2, '\0');
        }
        ASSERT_EQ(result, size <= 2 ? 0u : std::min<std::size_t>(whole.size(), size - 2));
        expected.resize(buffer.size(), '\xCC');
        ASSERT_EQ(std::string(buffer.data(), buffer.size()), expected);
    };
    const std::uint32_t largest = static_cast<std::uint32_t>(whole.size()) + 8;

    const auto growing = OpenProfileServiceOnBytes(profile);
    for (std::uint32_t size = 0; size <= largest; ++size) expectList(*growing, size);
    const auto shrinking = OpenProfileServiceOnBytes(profile);
    for (std::uint32_t size = largest + 1; size-- > 0;) expectList(*shrinking, size);
    const auto alternating = OpenProfileServiceOnBytes(profile);
    char other[16];
    for (std::uint32_t size = 0; size <= largest; size += 97) {
        expectList(*alternating, size);
        ASSERT_EQ(alternating->GetString("other", nullptr, "", other, sizeof other), 2u);
        expectList(*alternating, largest - size);
    }
}

// Every allocation of the first request is refused in turn: the failure goes
// to the caller as std::bad_alloc, nothing leaks, no descriptor stays open,
// and the same object loads the file on its next request.
TEST(PortableProfileService, RunningOutOfMemoryLeaksNothing) {
    TempFolder folder;
    std::string bytes = "\xFF\xFE";
    for (const char c : std::string_view("[a]\r\nk=1\r\n[b]\r\nm=\"two\"\r\n")) {
        bytes += c;
        bytes += '\0';
    }
    const std::string path = folder.Write("u16.ini", bytes);

    const std::int64_t refusals = WalkAllocations(200, [&](AllocationRun& run) {
        SCOPED_TRACE("refusing allocation " + std::to_string(run.Number()));
        const std::size_t descriptorsBefore = OpenDescriptorCount();
        {
            const auto service = OpenProfileService(path);
            char buffer[64] = {};
            bool threw = false;
            run.Arm();
            try {
                service->GetString("b", "m", "", buffer, sizeof buffer);
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            EXPECT_EQ(threw, run.Refused());
            if (threw) service->GetString("b", "m", "", buffer, sizeof buffer);
            EXPECT_STREQ(buffer, "two");
        }
        EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore);
    });
    // Reading the file, turning its UTF-16 into UTF-8 and indexing it allocate.
    EXPECT_GE(refusals, 4);
}

// One object asked a run of requests that moves between sections whose names
// outgrow the kept name's storage, with each allocation refused in turn. The
// request that met the refusal throws; every other one, and that one asked
// again at the end, answers from its own section: a failed request must not
// leave the kept section under another section's name.
TEST(PortableProfileService, AFailedRequestLeavesNoSectionUnderAnotherName) {
    const std::string profile =
        "[Short]\nk=short\n"
        "[SectionOfMiddleLength]\nk=middle\n"
        "[SectionWithTheLongestNameOfAll]\nk=longest\n";
    struct Request {
        const char* section;
        const char* key;  // null: the section's key list
        const char* answer;
    };
    const Request requests[] = {
        {"Short", "k", "short"},
        {"SectionOfMiddleLength", "k", "middle"},
        {"Short", "k", "short"},
        {"SectionWithTheLongestNameOfAll", "k", "longest"},
        {"SectionOfMiddleLength", "k", "middle"},
        {"SectionWithTheLongestNameOfAll", nullptr, "k"},
        {"Short", "k", "short"},
        {"SectionWithTheLongestNameOfAll", "k", "longest"},
    };
    auto answer = [](ProfileService& service, const Request& request) {
        char buffer[64];
        service.GetString(request.section, request.key, "<default>", buffer, sizeof buffer);
        return std::string(buffer);
    };
    // Outside the walk, so that the trace stack gtest makes on first use is not counted as a leak.
    SCOPED_TRACE("requests across three sections");
    const std::int64_t refusals = WalkAllocations(200, [&](AllocationRun& run) {
        SCOPED_TRACE("refusing allocation " + std::to_string(run.Number()));
        const auto service = OpenProfileServiceOnBytes(profile);
        std::vector<std::size_t> failed;
        std::vector<std::string> answers(std::size(requests));
        run.Arm();
        for (std::size_t i = 0; i < std::size(requests); ++i) {
            try {
                answers[i] = answer(*service, requests[i]);
            } catch (const std::bad_alloc&) {
                failed.push_back(i);
            }
        }
        EXPECT_EQ(failed.size(), run.Refused() ? 1u : 0u);
        for (std::size_t i = 0; i < std::size(requests); ++i) {
            if (std::find(failed.begin(), failed.end(), i) != failed.end()) continue;
            EXPECT_EQ(answers[i], requests[i].answer) << "request " << i << ": [" << requests[i].section << "]";
        }
        for (const std::size_t i : failed) {
            EXPECT_EQ(answer(*service, requests[i]), requests[i].answer) << "request " << i << " asked again";
        }
    });
    // Loading the bytes and keeping each longer name allocate.
    EXPECT_GE(refusals, 3);
}

// Whatever the bytes, every answer stays inside the buffer, is NUL-terminated
// and leaves the bytes past `size` alone.
TEST(PortableProfileService, AnyBytesGiveBoundedAnswers) {
    TempFolder folder;
    const std::string path = folder.Path("noise.ini");
    const std::vector<std::string> pieces = {
        "[", "]", "=", ";",  "\"", "'", " ",   "\t", "\r",       "\n",           std::string(1, '\0'),
        "a", "A", "k", "0x", "-",  "9", "[a]", "k=", "\xFF\xFE", "\xEF\xBB\xBF", "\xD8"};
    const char* names[] = {"a", "A", "k", "", " a", "[a", nullptr};
    const std::uint32_t sizes[] = {0, 1, 2, 3, 7, 64};
    const char kSentinel = '\xCC';
    std::mt19937 random(20240611);

    for (int file = 0; file < 400; ++file) {
        std::string bytes;
        const int count = static_cast<int>(random() % 80);
        for (int i = 0; i < count; ++i) {
            if (random() % 4 == 0) {
                bytes += static_cast<char>(random() % 256);
            } else {
                bytes += pieces[random() % pieces.size()];
            }
        }
        folder.Write("noise.ini", bytes);
        const auto service = OpenProfileService(path);
        for (const char* section : names) {
            for (const char* key : names) {
                for (const std::uint32_t size : sizes) {
                    std::vector<char> buffer(size + 8, kSentinel);
                    const std::uint32_t result = service->GetString(section, key, "dflt", buffer.data(), size);
                    if (size == 0) {
                        EXPECT_EQ(result, 0u);
                    } else {
                        ASSERT_LT(result, size);
                        EXPECT_EQ(buffer[result], '\0');
                        if (key != nullptr && section != nullptr) {
                            EXPECT_EQ(std::string_view(buffer.data(), result).find('\0'), std::string_view::npos);
                        }
                    }
                    for (std::size_t i = size; i < buffer.size(); ++i) {
                        ASSERT_EQ(buffer[i], kSentinel) << "written past the buffer";
                    }
                }
                service->GetInt(section, key, 7);
            }
        }
    }
}

// Each header and entry knows its line as an editor numbers it: CR LF, a lone
// CR and a lone LF each end one line, also in UTF-16 text, and blank or
// dropped lines still count.
TEST(ProfileImageLines, CountAsAnEditorCounts) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::string text = "[a]\r\nk=1\r\n\r\n=x\n=y\rm=2\n\r[b]\r\n  n=3";
    std::string utf16 = "\xFF\xFE";
    for (char c : text) {
        utf16 += c;
        utf16 += '\0';
    }
    for (const Case& c :
         {Case{"8-bit", text}, Case{"UTF-8 with its mark", "\xEF\xBB\xBF" + text}, Case{"UTF-16", utf16}}) {
        SCOPED_TRACE(c.name);
        const ProfileImage image = ProfileImage::FromBytes(c.bytes);
        const auto sections = image.Sections();
        ASSERT_EQ(sections.size(), 3u);
        EXPECT_EQ(image.LineOf(sections[0]), 0u) << "the keys above the first header have no header line";
        EXPECT_EQ(image.LineOf(sections[1]), 1u);
        EXPECT_EQ(image.LineOf(sections[2]), 8u);
        std::vector<std::uint32_t> lines;
        for (const ProfileSection& section : sections) {
            for (const ProfileEntry& entry : image.Entries(section)) lines.push_back(image.LineOf(entry));
        }
        // "=y" right after "=x" is dropped.
        EXPECT_EQ(lines, (std::vector<std::uint32_t>{2, 4, 6, 9}));
    }
}

// A 100 MB profile is read whole, and its index costs less than the text.
TEST(PortableProfileService, BigFileIsReadWhole) {
    TempFolder folder;
    const std::string path = folder.Path("big.ini");
    std::uint64_t written = 0;
    {
        std::ofstream out(path, std::ios::binary);
        out << "[Offices]\n";
        std::string chunk;
        char line[64];
        for (int i = 0; written < 100'000'000; ++i) {
            const int length = std::snprintf(line, sizeof line, "Office%07d=Value%07d\n", i, i);
            chunk.append(line, static_cast<std::size_t>(length));
            if (chunk.size() > (1u << 20)) {
                out << chunk;
                written += chunk.size();
                chunk.clear();
            }
        }
        out << chunk << "[Tail]\r\nlast=end";
        ASSERT_TRUE(out.good());
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long peakBeforeKb = usage.ru_maxrss;
    const auto service = OpenProfileService(path);
    EXPECT_EQ(Value(*service, "Tail", "last"), "end");
    EXPECT_EQ(Value(*service, "offices", "office0000000"), "Value0000000");
    EXPECT_EQ(service->GetInt("offices", "Office3000000", -1), 0);  // "Value..." has no digits
    char list[1024];
    EXPECT_EQ(service->GetString("Offices", nullptr, "", list, sizeof list), sizeof list - 2);
    getrusage(RUSAGE_SELF, &usage);
    const double grownBytes = static_cast<double>(usage.ru_maxrss - peakBeforeKb) * 1024.0;
    EXPECT_LT(grownBytes, 2.0 * static_cast<double>(written)) << "memory for a file of " << written;
}

}  // namespace
}  // namespace vexmor::test
