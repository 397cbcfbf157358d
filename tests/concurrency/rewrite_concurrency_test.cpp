// Many threads call every export on one profile while another thread keeps
// replacing it, by atomic rename and by rewriting it in place. Each answer must
// come from one whole version of the file: every profile text carries its
// version's marker, and no record may hold markers of two versions.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/exports.h"
#include "support/temp_files.h"

namespace vexmor::test {
namespace {

// A profile whose every text names its version: "alpha" or "bravo".
std::string Version(const std::string& marker) {
    std::string text = "[Offices]\n";
    for (int i = 0; i < 20; ++i) text += "Office" + std::to_string(i) + "=\n";
    for (int i = 0; i < 20; ++i) {
        text += "[OfficeOffice" + std::to_string(i) + "]\nOffice=" + marker + " office " + std::to_string(i) +
                "\nCountry=" + std::to_string(1000 + i) + "\n";
        for (const char* service : {"Registration", "InstantSales"}) {
            for (const char* group : {"Local", "Foreign"}) {
                const std::string prefix = std::string(service) + group;
                text += prefix + "Countries=" + (std::string(group) == "Local" ? std::to_string(1000 + i) : "0") + "\n";
                for (const char* item : {"Modem", "Phone", "Fax", "Help"}) {
                    text += prefix + item + "Number=" + marker + "-" + item + "\n";
                }
                text += prefix + "MailAddress=" + marker + " address\n";
            }
        }
    }
    text += "[WebSites]\nhttps://" + marker + ".example/=0\n[SalesInformation]\nTaxRates=" + marker + " tax\n";
    return text;
}

// Which markers a text holds: bit 0 alpha, bit 1 bravo.
int Markers(const std::string& text) {
    return (text.find("alpha") != std::string::npos ? 1 : 0) | (text.find("bravo") != std::string::npos ? 2 : 0);
}

int Markers(const InternationalData& record) {
    return Markers(std::string(reinterpret_cast<const char*>(&record), sizeof record));
}

class RewriteConcurrency : public ExportsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RewriteConcurrency, EveryAnswerComesFromOneVersion) {
    const bool byRename = GetParam();
    const TempFolder folder;
    const std::string versions[] = {Version("alpha"), Version("bravo")};
    const std::string profile = folder.Write("profile.ini", versions[0]);

    std::atomic<bool> stop{false};
    std::atomic<long> calls{0}, mixed{0}, failed{0};
    std::thread writer([&] {
        for (int round = 0; !stop; ++round) {
            const std::string& text = versions[round % 2];
            if (byRename) {
                const std::string staging = folder.Write("next-" + std::to_string(round % 2) + ".ini", text);
                std::filesystem::rename(staging, profile);
            } else {
                folder.Write("profile.ini", text);
            }
        }
    });

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    std::vector<std::thread> readers;
    for (int t = 0; t < 8; ++t) {
        readers.emplace_back([&, t] {
            char buffer[512];
            for (int i = 0; std::chrono::steady_clock::now() < deadline; ++i) {
                InternationalData record;
                const uint32_t country = 1000 + static_cast<uint32_t>((t * 7 + i) % 30);
                if (getInternationalData_(country, profile.c_str(), &record) != 1) ++failed;
                if (Markers(record) == 3) ++mixed;
                const int32_t size = getWebSite_(country, profile.c_str(), nullptr);
                if (size < 1 || size > static_cast<int32_t>(sizeof buffer)) {
                    ++failed;
                } else {
                    getWebSite_(country, profile.c_str(), buffer);
                }
                getTaxInformation_(profile.c_str(), buffer);  // a tax text is short: fits the buffer
                if (getCountryName_(country, nullptr) < 2) ++failed;
                calls += 4;
            }
        });
    }
    for (auto& reader : readers) reader.join();
    stop = true;
    writer.join();

    EXPECT_EQ(mixed.load(), 0) << "records mixed two versions of the file";
    EXPECT_EQ(failed.load(), 0);
    EXPECT_GT(calls.load(), 100);
}

INSTANTIATE_TEST_SUITE_P(Rewrites, RewriteConcurrency, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "AtomicRename" : "InPlace"; });

}  // namespace
}  // namespace vexmor::test
