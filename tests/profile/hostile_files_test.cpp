// Profile paths and files that nobody writes on purpose, end to end through
// the exports: for each one, what GetInternationalData, GetWebSite and
// GetTaxInformation answer. A path that names no readable regular file is a
// missing file: the record of the built-in office, the default web address
// and no tax text. A file that is a profile, however odd, answers with what
// it holds. In the sanitize build the same run shows that nothing leaks.
//
// No call is timed: a machine under load may take any time, and a row that
// hangs meets ctest's timeout. How long the big rows take is measured by
// bench/directory_bench.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "contacts/record_expectations.h"
#include "support/exports.h"
#include "support/temp_files.h"

namespace vexmor::test {
namespace {

using namespace std::string_literals;

// Every row asks for Germany.
constexpr uint32_t kCountry = 1080;

// The Registration phone that a row's profile gives Germany.
struct Phone {
    std::string office;
    std::string number;
};

struct HostileFile {
    const char* name;
    // Lays the case out in `folder` and returns the path the host passes.
    std::function<std::string(const TempFolder& folder)> make;
    // Null: the default web address.
    std::optional<std::string> webSite = std::nullopt;
    std::string tax = "";
    // Null: the contacts are the built-in office's.
    std::optional<Phone> phone = std::nullopt;
    bool unreadableForRoot = false;
};

// The text of a profile that serves Germany from one office, `office`.
std::string GermanOffice(const std::string& key, const std::string& office, const std::string& number) {
    return "[Offices]\n" + key + "=\n[Office" + key + "]\nOffice=" + office +
           "\nCountry=1080\nRegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=" + number + "\n";
}

const std::string kSmallProfile = GermanOffice("Berlin", "Berlin", "030 1") +
                                  "[WebSites]\nhttps://de.example/=1080\n"
                                  "[SalesInformation]\nTaxRates=19%\n";

std::string Utf16Le(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// A profile of more than 100 MB: web address first, then about 100 000 lines
// of filler, then the office and the tax text that only a reader of the whole
// file finds.
std::string WriteHundredMegabytes(const TempFolder& folder) {
    const std::string path = folder.Path("big.ini");
    std::ofstream out(path, std::ios::binary);
    out << "[Offices]\nBig=\n[WebSites]\nhttps://big.example/=1080\n[Filler]\n";
    std::string chunk;
    const std::string line = "Filler=" + std::string(1000, 'f') + "\n";
    while (chunk.size() < (1u << 20)) chunk += line;
    for (int i = 0; i < 100; ++i) out << chunk;
    out << "[OfficeBig]\nOffice=Found after 100 MB\nCountry=1080\n"
           "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 100\n"
           "[SalesInformation]\nTaxRates=Read to the end\n";
    out.close();
    EXPECT_TRUE(out.good()) << "cannot write " << path;
    EXPECT_GE(std::filesystem::file_size(path), 100'000'000u);
    return path;
}

std::string WriteHundredThousandOffices(const TempFolder& folder) {
    constexpr int kOffices = 100'000;
    std::string text = "[Offices]\n";
    char line[160];
    for (int i = 0; i < kOffices; ++i) {
        std::snprintf(line, sizeof line, "Office%06d=\n", i);
        text += line;
    }
    for (int i = 0; i < kOffices; ++i) {
        std::snprintf(line, sizeof line,
                      "[OfficeOffice%06d]\nOffice=Office %d\nCountry=1080\n"
                      "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 %d\n",
                      i, i, i);
        text += line;
    }
    text += "[WebSites]\nhttps://de.example/=1080\n[SalesInformation]\nTaxRates=19%\n";
    return folder.Write("offices.ini", text);
}

// The longest web address a profile can give, and one past what any build reads.
const std::string kLongWebSite = "https://long.example/" + std::string(32'766 - 21, 'p');
const std::string kTooLongWebSite = "https://long.example/" + std::string(100'000 - 21, 'p');

std::vector<HostileFile> HostileFiles() {
    return {
        {"empty_file", [](const TempFolder& f) { return f.Write("empty.ini", ""); }},
        {"binary_garbage",
         [](const TempFolder& f) {
             std::mt19937 random(20240611);
             std::string bytes(64 * 1024, '\0');
             for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
             return f.Write("garbage.ini", bytes);
         }},
        // A NUL byte ends a name or value, not its line.
        {"nul_bytes_in_lines",
         [](const TempFolder& f) {
             return f.Write("nul.ini",
                            "[Offices]\nN\0ul=\n[OfficeN]\nOffice=Nul\0 office\nCountry=1080\n"
                            "RegistrationLocalCountries=1080\0|0\n"
                            "RegistrationLocalPhoneNumber=030\0 555\n"
                            "[WebSites]\nhttps://nul.example/\0hidden=1080\n"
                            "[SalesInformation]\nTaxRates=7%\0 hidden\n"s);
         },
         "https://nul.example/", "7%", Phone{"Nul", "030"}},
        // Key names come whole up to 32 766 bytes, and a longer one is never
        // found; values stop at 259 bytes.
        {"line_of_100000_bytes",
         [](const TempFolder& f) {
             return f.Write("long.ini", GermanOffice("Long", std::string(100'000, 'O'), "030 2") + "[WebSites]\n" +
                                            kTooLongWebSite + "=1080\n" + kLongWebSite + "=1080\n" +
                                            "[SalesInformation]\nTaxRates=" + std::string(100'000, 't') + "\n");
         },
         kLongWebSite, std::string(259, 't'), Phone{std::string(259, 'O'), "030 2"}},
        {"file_of_100_mb", WriteHundredMegabytes, "https://big.example/", "Read to the end",
         Phone{"Found after 100 MB", "030 100"}},
        // The first office named in [Offices] wins.
        {"100000_offices", WriteHundredThousandOffices, "https://de.example/", "19%", Phone{"Office 0", "030 0"}},
        // UTF-16 becomes UTF-8; the odd last byte is half a character.
        {"utf16_with_odd_byte_count",
         [](const TempFolder& f) {
             return f.Write("utf16.ini", Utf16Le(u"[Offices]\r\nK\u00f6ln=\r\n[OfficeK\u00f6ln]\r\n"
                                                 u"Office=K\u00f6ln\r\nCountry=1080\r\n"
                                                 u"RegistrationLocalCountries=1080\r\n"
                                                 u"RegistrationLocalPhoneNumber=0221 1\r\n"
                                                 u"[WebSites]\r\nhttps://k\u00f6ln.example/=1080\r\n"
                                                 u"[SalesInformation]\r\nTaxRates=f\u00fcr Gr\u00f6\u00dfe\r\n") +
                                             "X");
         },
         "https://k\xC3\xB6ln.example/",
         "f\xC3\xBCr Gr\xC3\xB6\xC3\x9F"
         "e",
         Phone{"K\xC3\xB6ln", "0221 1"}},
        {"utf8_byte_order_mark_alone", [](const TempFolder& f) { return f.Write("bom8.ini", "\xEF\xBB\xBF"); }},
        {"utf16_byte_order_mark_alone", [](const TempFolder& f) { return f.Write("bom16.ini", "\xFF\xFE"); }},
        // Bytes that are no UTF-8 are handed on as they are.
        {"invalid_utf8",
         [](const TempFolder& f) {
             return f.Write("latin.ini", GermanOffice("M\xFCnchen", "M\xFCnchen \xC3\x28", "089") +
                                             "[WebSites]\nhttps://\xF0\x28\x8C\x28.example/=1080\n"
                                             "[SalesInformation]\nTaxRates=\xED\xA0\x80\xFF\xFE\x80\n");
         },
         "https://\xF0\x28\x8C\x28.example/", "\xED\xA0\x80\xFF\xFE\x80", Phone{"M\xFCnchen \xC3\x28", "089"}},
        {"directory",
         [](const TempFolder& f) {
             std::filesystem::create_directory(f.Path("folder.ini"));
             return f.Path("folder.ini");
         }},
        // Without a writer a read would wait forever.
        {"fifo",
         [](const TempFolder& f) {
             EXPECT_EQ(mkfifo(f.Path("fifo.ini").c_str(), 0600), 0);
             return f.Path("fifo.ini");
         }},
        {"dev_zero", [](const TempFolder&) { return "/dev/zero"s; }},
        {"symbolic_link_loop",
         [](const TempFolder& f) {
             std::filesystem::create_symlink("loop-b.ini", f.Path("loop-a.ini"));
             std::filesystem::create_symlink("loop-a.ini", f.Path("loop-b.ini"));
             return f.Path("loop-a.ini");
         }},
        {"unreadable_file",
         [](const TempFolder& f) {
             const std::string path = f.Write("locked.ini", kSmallProfile);
             EXPECT_EQ(chmod(path.c_str(), 0), 0);
             return path;
         },
         std::nullopt, "", std::nullopt, true},
        // Longer than any path the system resolves, though a shorter spelling
        // of it names a valid profile.
        {"path_of_5000_characters",
         [](const TempFolder& f) {
             const std::string file = f.Write("p.ini", kSmallProfile);
             const std::string folder = file.substr(0, file.size() - 5);
             std::string path = folder;
             while (path.size() + 2 + 5 < 5000) path += "./";
             path += std::string(5000 - 5 - path.size(), '/') + "p.ini";
             EXPECT_EQ(path.size(), 5000u);
             return path;
         }},
    };
}

class HostileFileTest : public ExportsTest, public ::testing::WithParamInterface<HostileFile> {
protected:
    InternationalData Record(const char* path) {
        InternationalData record;
        std::memset(&record, 0xA5, sizeof record);
        EXPECT_EQ(getInternationalData_(kCountry, path, &record), 1);
        return record;
    }
};

TEST_P(HostileFileTest, AnswersWhatItsRowSays) {
    const HostileFile& row = GetParam();
    if (row.unreadableForRoot && geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its mode";
    const TempFolder folder;
    const std::string path = row.make(folder);
    const InternationalData builtin = Record("");

    const InternationalData record = Record(path.c_str());
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (const std::size_t offset : kPaddingOffsets) {
        EXPECT_EQ(bytes[offset], 0xA5) << "padding at " << offset;
        EXPECT_EQ(bytes[offset + 1], 0xA5) << "padding at " << offset + 1;
    }
    if (row.phone) {
        ExpectNumber(record.Registration.Phone, {row.phone->office, 1080, 1, 0, row.phone->number, ""},
                     "Registration phone");
    } else {
        EXPECT_EQ(std::memcmp(&record, &builtin, offsetof(InternationalData, WebSite)), 0)
            << "the contacts are not the built-in office's";
    }

    const std::string webSite = row.webSite.value_or(VEXMOR_DEFAULT_WEBSITE);
    EXPECT_TRUE(FieldHolds(record.WebSite, webSite));
    EXPECT_TRUE(FieldHolds(record.TaxInformation, row.tax));
    EXPECT_EQ(WebSite(kCountry, path.c_str()), webSite);
    EXPECT_EQ(TaxInformation(path.c_str()), row.tax);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileFileTest, ::testing::ValuesIn(HostileFiles()),
                         [](const ::testing::TestParamInfo<HostileFile>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vexmor::test
