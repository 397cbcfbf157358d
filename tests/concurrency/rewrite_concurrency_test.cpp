// Many threads call the exports on one profile while another thread keeps
// saving one of two versions over it: in place (the same length, one write()
// from the start, no truncation, no lock, as some editors and many scripts
// save), with pauses or back to back, and by renaming a new file over it.
// Every record, web address and tax text must be byte for byte what the
// export gives for one of the two versions. A failure (0) is a right answer
// only while the writer never stops (it is counted then), and an answer as
// if the file were missing never is.
//
// A reader needs the file to stand still for one read of it, which takes
// what this machine, this build and the load on it make it take: some
// microseconds natively, tens of milliseconds under ThreadSanitizer on two
// busy cores. So the pausing writer pauses as long as one export call took
// here, under the same readers, before it started: long enough for a read
// of the file, however slow, and still many saves during the calls. A call
// that a busy machine stalls for longer than that sees two saves all the
// same, and then may fail: a failure counts against the library when at
// most one save ended while the call ran, or when they come by more than a
// few (a reader that never waits out the writer fails most calls).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/exports.h"
#include "support/temp_files.h"

namespace vexmor::test {
namespace {

using Clock = std::chrono::steady_clock;

// A profile of `offices` offices whose every text names its version, `mark`
// ("alpha" or "bravo", the same length, so that both versions have the same
// length too). Office i is in country 1000 + i, serves it locally and every
// country from abroad; the web addresses cover countries by tens.
std::string Version(const std::string& mark, int offices) {
    std::string text = "[Offices]\n";
    for (int i = 0; i < offices; ++i) text += "Office" + std::to_string(i) + "=\n";
    for (int i = 0; i < offices; ++i) {
        const std::string home = std::to_string(1000 + i % 236);
        text += "[OfficeOffice" + std::to_string(i) + "]\nOffice=" + mark + " office " + std::to_string(i) +
                "\nCountry=" + home + "\n";
        for (const char* service : {"Registration", "InstantSales"}) {
            for (const char* group : {"Local", "Foreign"}) {
                const std::string prefix = std::string(service) + group;
                const bool local = std::string(group) == "Local";
                text += prefix + "Countries=" + (local ? home : std::string("0")) + "\n";
                for (const char* item : {"Modem", "Phone", "Fax", "Help"}) {
                    text += prefix + item + "Number=" + mark + " " + std::to_string(i) + " " + item + " 555 01\n";
                    text += prefix + item + "Free=" + (local ? "1" : "0") + "\n";
                }
                text += prefix + "MailAddress=" + mark + " office " + std::to_string(i) + "|@Department@|" +
                        std::to_string(i) + " " + group + " Street|" + mark + " City\n";
            }
        }
    }
    text += "[WebSites]\n";
    for (int tens = 0; tens < 24; ++tens) {
        text += "https://" + mark + ".example/" + std::to_string(tens) + "/=";
        for (int c = 0; c < 10; ++c) text += (c > 0 ? "|" : "") + std::to_string(1000 + tens * 10 + c);
        text += "\n";
    }
    text += "[SalesInformation]\nTaxRates=" + mark + " prices include tax.\n";
    return text;
}

enum class Writer { InPlacePaused, InPlaceBackToBack, Rename };

struct RewriteCase {
    const char* name;
    Writer writer;
    int offices;  // 24 give about 36 KB, 150 about 270 KB
};

constexpr int kReaders = 6;
constexpr std::array<uint32_t, 6> kCountries = {1000, 1005, 1017, 1080, 1150, 1222};

// What the exports answer one country under one version of the file.
struct Answer {
    std::array<unsigned char, sizeof(InternationalData)> record{};
    std::string webSite;
    std::string tax;
};

// How the answers of one run fell out.
struct Tally {
    std::atomic<long> calls{0}, fromA{0}, fromB{0}, failed{0}, stalled{0}, asIfMissing{0}, mixed{0};
};

class RewriteConcurrency : public ExportsTest, public ::testing::WithParamInterface<RewriteCase> {
protected:
    Answer Answers(uint32_t country, const std::string& path) {
        Answer answer;
        InternationalData record;
        std::memset(&record, 0xA5, sizeof record);
        EXPECT_EQ(getInternationalData_(country, path.c_str(), &record), 1);
        std::memcpy(answer.record.data(), &record, sizeof record);
        answer.webSite = WebSiteEx(country, path);
        answer.tax = TaxInformationEx(path);
        return answer;
    }
    // The sized calls, with buffers large enough for every text here; "" and
    // size 0 after a failure.
    std::string WebSiteEx(uint32_t country, const std::string& path) {
        char buffer[512];
        return getWebSiteEx_(country, path.c_str(), buffer, sizeof buffer) == 0 ? std::string() : buffer;
    }
    std::string TaxInformationEx(const std::string& path) {
        char buffer[512];
        return getTaxInformationEx_(path.c_str(), buffer, sizeof buffer) == 0 ? std::string() : buffer;
    }

    // The longest that one export call takes on the file at `path` while
    // kReaders threads call at once, as they will during the run. The first
    // round is not counted: a file just written is read only once its change
    // stamp has aged, which a save in the run does not wait for.
    Clock::duration LongestCall(const std::string& path) {
        std::atomic<Clock::rep> longest{0};
        std::vector<std::thread> readers;
        for (int t = 0; t < kReaders; ++t) {
            readers.emplace_back([&, t] {
                for (int i = 0; i < 4; ++i) {
                    const uint32_t country = kCountries[static_cast<std::size_t>(t + i) % kCountries.size()];
                    const auto timed = [&](auto call) {
                        const Clock::time_point start = Clock::now();
                        call();
                        const Clock::rep took = i == 0 ? 0 : (Clock::now() - start).count();
                        Clock::rep seen = longest.load();
                        while (took > seen && !longest.compare_exchange_weak(seen, took)) {
                        }
                    };
                    InternationalData record;
                    timed([&] { getInternationalData_(country, path.c_str(), &record); });
                    timed([&] { WebSiteEx(country, path); });
                    timed([&] { TaxInformationEx(path); });
                }
            });
        }
        for (auto& reader : readers) reader.join();
        return Clock::duration(longest.load());
    }
};

// Whether saving in place is answered at once: on file systems whose change
// stamps are fine-grained, a save after an fstat shows at once; on others the
// reader must wait until no save has come for a tick, which a writer that
// pauses for less never grants.
bool StampsAreFineGrained(const TempFolder& folder) {
    const std::string path = folder.Write("probe.ini", "x");
    const int fd = open(path.c_str(), O_WRONLY);
    int later = 0;
    for (int i = 0; i < 20 && fd >= 0; ++i) {
        struct stat status {};
        fstat(fd, &status);
        if (pwrite(fd, "y", 1, 0) != 1) break;
        fstat(fd, &status);
        struct timespec coarse {};
        clock_gettime(CLOCK_REALTIME_COARSE, &coarse);
        const auto ns = [](const struct timespec& t) { return t.tv_sec * 1'000'000'000LL + t.tv_nsec; };
        if (ns(status.st_ctim) > ns(coarse)) ++later;
    }
    if (fd >= 0) close(fd);
    return later > 0;
}

TEST_P(RewriteConcurrency, EveryAnswerComesFromOneVersion) {
    const RewriteCase& row = GetParam();
    const TempFolder folder;
    const std::string versions[] = {Version("alpha", row.offices), Version("bravo", row.offices)};
    ASSERT_EQ(versions[0].size(), versions[1].size());

    // Each version's answers, and the missing file's, from files that stand still.
    std::vector<Answer> expected[3];
    const std::string fixed[] = {folder.Write("alpha.ini", versions[0]), folder.Write("bravo.ini", versions[1]),
                                 folder.Path("missing.ini")};
    for (int v = 0; v < 3; ++v) {
        for (uint32_t country : kCountries) expected[v].push_back(Answers(country, fixed[v]));
    }
    ASSERT_NE(expected[0][0].record, expected[1][0].record);

    const std::string profile = folder.Write("profile.ini", versions[0]);
    // The pausing writer's pause, and a run long enough for many saves.
    const Clock::duration pause = row.writer != Writer::InPlacePaused
                                      ? Clock::duration::zero()
                                      : std::max<Clock::duration>(std::chrono::microseconds(100), LongestCall(profile));
    const Clock::duration runFor = std::chrono::seconds(2) + 20 * pause;
    std::atomic<bool> stop{false};
    std::atomic<long> saves{0};
    std::thread writer([&] {
        const int fd = open(profile.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        for (long round = 1; !stop; ++round) {
            const std::string& text = versions[round % 2];
            if (row.writer == Writer::Rename) {
                const std::string staging = folder.Write("next.ini", text);
                std::filesystem::rename(staging, profile);
            } else {
                ASSERT_EQ(pwrite(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
            }
            ++saves;
            if (row.writer == Writer::InPlacePaused) std::this_thread::sleep_for(pause);
        }
        close(fd);
    });

    Tally tally;
    const auto deadline = Clock::now() + runFor;
    std::vector<std::thread> readers;
    for (int t = 0; t < kReaders; ++t) {
        readers.emplace_back([&, t] {
            for (int i = 0; i < 2000 && Clock::now() < deadline; ++i) {
                const std::size_t which = static_cast<std::size_t>(t + i) % kCountries.size();
                InternationalData record;
                std::memset(&record, 0xA5, sizeof record);
                // Each call, and whether two saves or more ended while it ran.
                bool stalled = false;
                const auto call = [&](auto made) {
                    const long before = saves.load();
                    auto answer = made();
                    stalled = stalled || (row.writer == Writer::InPlacePaused && saves.load() - before >= 2);
                    return answer;
                };
                const int32_t result =
                    call([&] { return getInternationalData_(kCountries[which], profile.c_str(), &record); });
                const std::string webSite = call([&] { return WebSiteEx(kCountries[which], profile); });
                const std::string tax = call([&] { return TaxInformationEx(profile); });
                ++tally.calls;
                std::atomic<long>& failed = stalled ? tally.stalled : tally.failed;
                const auto matches = [&](int v) {
                    const Answer& answer = expected[v][which];
                    return std::memcmp(&record, answer.record.data(), sizeof record) == 0;
                };
                // A text is empty only after a failed call: both versions have them all.
                const auto textFrom = [&](const std::string& text, std::string Answer::*field) {
                    return text.empty() || text == expected[0][which].*field || text == expected[1][which].*field;
                };
                if (!textFrom(webSite, &Answer::webSite) || !textFrom(tax, &Answer::tax)) ++tally.mixed;
                if (webSite == expected[2][which].webSite) ++tally.asIfMissing;
                if (webSite.empty() || tax.empty()) ++failed;
                if (result == 0) {
                    ++failed;
                } else if (matches(0)) {
                    ++tally.fromA;
                } else if (matches(1)) {
                    ++tally.fromB;
                } else if (matches(2)) {
                    ++tally.asIfMissing;
                } else {
                    ++tally.mixed;
                }
            }
        });
    }
    for (auto& reader : readers) reader.join();
    stop = true;
    writer.join();

    std::printf(
        "%s: %ld calls during %ld saves (%lld us apart): %ld alpha, %ld bravo, "
        "%ld failed, %ld failed across two saves, %ld as if missing, %ld mixed\n",
        row.name, tally.calls.load(), saves.load(),
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(pause).count()),
        tally.fromA.load(), tally.fromB.load(), tally.failed.load(), tally.stalled.load(), tally.asIfMissing.load(),
        tally.mixed.load());
    RecordProperty("failed", static_cast<int>(tally.failed.load()));
    EXPECT_GT(tally.calls.load(), 0);
    EXPECT_GT(saves.load(), 10);
    EXPECT_EQ(tally.mixed.load(), 0) << "answers mixed two versions of the file";
    EXPECT_EQ(tally.asIfMissing.load(), 0) << "a file being saved was answered as missing";
    if (row.writer == Writer::InPlaceBackToBack) return;  // a writer that never stops may fail calls
    if (row.writer == Writer::InPlacePaused && !StampsAreFineGrained(folder)) {
        std::printf("coarse change stamps here: a reader waits for a pause in the saves that never comes\n");
        return;
    }
    EXPECT_EQ(tally.failed.load(), 0) << "calls failed although at most one save ended while they ran";
    if (tally.stalled.load() * 10 > tally.calls.load() && row.writer == Writer::InPlacePaused) {
        // The pause was the longest call measured before the run. A machine
        // that got busier since makes every call outlast it, and then no
        // call finds a quiet moment however sound the reader: excused only
        // when the still file is answered, slower now than the pause.
        const Clock::duration now = LongestCall(profile);
        InternationalData record;
        const bool answered = getInternationalData_(kCountries[0], profile.c_str(), &record) == 1;
        if (answered && now >= pause) {
            std::printf("calls take %lld us now, longer than the writer's pause: the saves left no quiet moment\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
            return;
        }
    }
    EXPECT_LE(tally.stalled.load() * 10, tally.calls.load()) << "over a tenth of the calls failed across saves";
    EXPECT_GT(tally.fromA.load() + tally.fromB.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Saves, RewriteConcurrency,
                         ::testing::Values(RewriteCase{"InPlacePaused36KB", Writer::InPlacePaused, 24},
                                           RewriteCase{"InPlacePaused270KB", Writer::InPlacePaused, 150},
                                           RewriteCase{"InPlaceBackToBack36KB", Writer::InPlaceBackToBack, 24},
                                           RewriteCase{"InPlaceBackToBack270KB", Writer::InPlaceBackToBack, 150},
                                           RewriteCase{"AtomicRename36KB", Writer::Rename, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexmor::test
