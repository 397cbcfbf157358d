// What the editor says an office serves, against what the library answers:
// for each office section and each [Offices] key of a table of hostile walks
// (and of the test profiles), the hover's countries are exactly those whose
// answers, asked of the library apart from the tool's model, carry that
// office; an office the library never reads serves none, and check says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "contacts/profile_names.h"
#include "vexmor/lint/profile_lint.h"
#include "vexmor/lsp/analysis.h"
#include "vexmor/lsp/features.h"
#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/text/country_wording.h"

namespace vexmor::tool::lsp {
namespace {

using namespace profile_names;

// An office section whose name is `name`, in `country`, serving `countries`
// locally with a telephone number.
std::string Office(const std::string& name, const std::string& country, const std::string& countries) {
    return "[Office" + name + "]\nOffice=" + name + " office\nCountry=" + country +
           "\nRegistrationLocalCountries=" + countries + "\nRegistrationLocalPhoneNumber=0" + country + "\n";
}

struct Walk {
    const char* name;
    std::string profile;
    // Each office the library reads serves a country of its own, so that an
    // office serves some country exactly when it is read.
    bool readServes = true;
};

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << walk.name;
}

std::vector<Walk> HostileWalks() {
    const std::string b = Office("B", "1014", "1014");
    return {
        {"empty_key_name_ends_the_walk", "[Offices]\nA=\n=\nB=\n" + Office("A", "1080", "1080") + b},
        {"listing_without_equals", "[Offices]\nA=\nB\n" + Office("A", "1080", "1080") + b},
        {"second_offices_section", "[Offices]\nA=\n[Offices]\nB=\n" + Office("A", "1080", "1080") + b},
        {"listed_twice_in_other_case", "[Offices]\nB=\nb=\nA=\n" + Office("A", "1080", "1014|1080") + b},
        {"extra_closing_bracket",
         "[Offices]\nB=\n[OfficeB]]\nOffice=B office\nCountry=1014\n"
         "RegistrationLocalCountries=1014\nRegistrationLocalPhoneNumber=01014\n"},
        {"blank_after_the_prefix",
         "[Offices]\nB=\n[Office B]\nOffice=B office\nCountry=1014\n"
         "RegistrationLocalCountries=1014\nRegistrationLocalPhoneNumber=01014\n"},
        {"no_offices_section", Office("A", "1080", "1080") + b},
        {"repeated_office_section", "[Offices]\nB=\n" + b +
                                        "[OfficeB]\nOffice=Second B\nCountry=1222\nRegistrationLocalCountries=1222\n"
                                        "RegistrationLocalPhoneNumber=01222\n"},
        {"comment_listing", "[Offices]\n;B=\nA=\n" + Office("A", "1080", "1080") + b},
        {"no_country",
         "[Offices]\nB=\nA=\n[OfficeB]\nOffice=B office\nRegistrationLocalCountries=1014\n"
         "RegistrationLocalPhoneNumber=01014\n" +
             Office("A", "1080", "1080")},
        {"name_too_long_to_read",
         "[Offices]\n" + std::string(32761, 'L') + "=\nB=\n" + Office(std::string(32761, 'L'), "1080", "1080") + b},
        {"a_local_office_wins", "[Offices]\nA=\nB=\n" + Office("A", "1014", "1014") + b, false},
    };
}

// The countries whose answer carries the office named `officeName`, as the
// library answers them.
std::vector<std::uint16_t> ServedByTheLibrary(const ContactMatrix& answers, const std::string& officeName) {
    std::vector<std::uint16_t> served;
    for (const MatrixRow& row : answers.rows) {
        for (const MatrixCell& cell : row.cells) {
            if ((cell.kind == CellKind::Local || cell.kind == CellKind::Abroad) && cell.office == officeName) {
                served.push_back(row.country);
                break;
            }
        }
    }
    return served;
}

// What a hover says the office serves, or "" when it names no country.
std::string ServedInHover(const std::string& hover) {
    const std::string lead = "Countries that take an entry from this office: ";
    const std::size_t at = hover.find(lead);
    if (at == std::string::npos) return {};
    const std::string served = hover.substr(at + lead.size(), hover.find('\n', at) - at - lead.size());
    return served == "none" ? std::string() : served;
}

std::string HoverText(const Analysis& analysis, std::size_t offset) {
    const Json hover = Hover(analysis, analysis.PositionAt(offset));
    return hover.is_null() ? std::string() : hover["contents"]["value"].get<std::string>();
}

// The display name each office section gives, for sections whose name no
// other section gives too.
std::map<const ProfileSection*, std::string> UniqueOfficeNames(const ProfileImage& image) {
    std::map<const ProfileSection*, std::string> names;
    std::map<std::string, int> uses;
    for (const ProfileSection& section : image.Sections()) {
        const std::string_view name = image.Text(section.name);
        if (name.size() <= 6 || !ProfileNamesEqual(name.substr(0, 6), kOfficeSectionPrefix) ||
            ProfileNamesEqual(name, kOfficesSection)) {
            continue;
        }
        const ProfileEntry* office = image.FindEntry(section, kOfficeNameKey);
        if (office == nullptr || !office->HasValue()) continue;
        names[&section] = std::string(image.Value(*office));
        ++uses[names[&section]];
    }
    std::erase_if(names, [&](const auto& entry) { return uses[entry.second] != 1; });
    return names;
}

// What the hover says of being read: that it names what the office serves.
bool HoverSaysRead(const std::string& hover) {
    return hover.find("Countries that take an entry from this office: ") != std::string::npos;
}

void ExpectEditorAgrees(const std::string& profile, bool readServes) {
    Analysis analysis(profile, 1, PositionEncoding::Utf16);
    analysis.Lint();
    const ProfileImage& image = analysis.Image();
    // The library's answers from a parse of its own, not the model's.
    const ContactMatrix answers =
        BuildContactMatrix("", std::make_shared<const ProfileImage>(ProfileImage::FromBytes(profile)));
    std::set<std::uint32_t> unlistedLines;
    for (const Finding& finding : analysis.Findings()) {
        if (finding.code == "unlisted-office") unlistedLines.insert(finding.line);
    }
    for (const auto& [section, officeName] : UniqueOfficeNames(image)) {
        SCOPED_TRACE("[" + std::string(image.Text(section->name)).substr(0, 40) + "], office " + officeName);
        const std::vector<std::uint16_t> served = ServedByTheLibrary(answers, officeName);
        const std::string hover = HoverText(analysis, section->name.offset);
        EXPECT_EQ(ServedInHover(hover), served.empty() ? std::string() : CountryNames(served, 8));
        if (readServes) {
            EXPECT_EQ(HoverSaysRead(hover), !served.empty()) << hover;
        }
        if (served.empty() && analysis.Model().OfficeReadFrom(*section) == nullptr &&
            analysis.Model().WhyUnread(*section) != model::UnreadOffice::NotFirstOfName &&
            analysis.Model().WhyUnread(*section) != model::UnreadOffice::NameTooLong) {
            EXPECT_TRUE(unlistedLines.contains(image.LineOf(*section))) << "check does not say it is never read";
        }
    }
    // Every key of every [Offices] section: the office it lists, as read.
    for (const ProfileSection& section : image.Sections()) {
        if (!ProfileNamesEqual(image.Text(section.name), kOfficesSection)) continue;
        for (const ProfileEntry& entry : image.Entries(section)) {
            if (entry.name.length == 0) continue;
            const std::string hover = HoverText(analysis, entry.name.offset);
            const model::Office* office = analysis.Model().OfficeOfListing(entry);
            SCOPED_TRACE("listing " + std::string(image.Text(entry.name)).substr(0, 40));
            if (office == nullptr || office->IsRepeat() || office->section == nullptr) {
                EXPECT_EQ(ServedInHover(hover), "");
                EXPECT_FALSE(HoverSaysRead(hover)) << hover;
                continue;
            }
            const auto unique = UniqueOfficeNames(image);
            const auto found = unique.find(office->section);
            if (found == unique.end()) continue;
            const std::vector<std::uint16_t> served = ServedByTheLibrary(answers, found->second);
            EXPECT_EQ(ServedInHover(hover), served.empty() ? std::string() : CountryNames(served, 8));
        }
    }
}

class HostileWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(HostileWalk, EditorSaysWhatTheLibraryAnswers) {
    ExpectEditorAgrees(GetParam().profile, GetParam().readServes);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileWalk, ::testing::ValuesIn(HostileWalks()),
                         [](const auto& info) { return std::string(info.param.name); });

// The issue that started it: [OfficeB] behind an empty key name serves no one.
TEST(HostileWalk, OfficeBehindAnEmptyKeyNameIsNeverRead) {
    const std::string profile = HostileWalks().front().profile;
    Analysis analysis(profile, 1, PositionEncoding::Utf16);
    const std::string hover = HoverText(analysis, profile.find("[OfficeB]") + 1);
    EXPECT_NE(hover.find("never reads it"), std::string::npos) << hover;
    EXPECT_EQ(hover.find("Austria"), std::string::npos) << hover;
}

// The test profiles and the example, as they stand.
TEST(TestProfiles, EditorSaysWhatTheLibraryAnswers) {
    std::vector<std::filesystem::path> files = {VEXMOR_EXAMPLE_PROFILE};
    for (const auto& entry : std::filesystem::directory_iterator(VEXMOR_TOOL_PROFILES)) {
        if (entry.path().extension() == ".ini") files.push_back(entry.path());
    }
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        ExpectEditorAgrees(bytes.str(), false);
    }
}

}  // namespace
}  // namespace vexmor::tool::lsp
