// Whether a mend is safe, as measured: every mend over the test profiles,
// made alone, changes no answer when it is called safe, and when it is called
// unsafe changes exactly what it says, which is what vexmor diff reports and
// what the editor's quick fix is titled with. And the measure stays cheap
// where a profile has thousands of mends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vexmor/lint/fix_safety.h"
#include "vexmor/lint/suppressions.h"
#include "vexmor/lsp/analysis.h"
#include "vexmor/lsp/features.h"
#include "vexmor/matrix/change_brief.h"
#include "vexmor/matrix/profile_diff.h"

namespace vexmor::tool {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The profiles the tests run over: the example, tests/tools/profiles and its
// fix/ fixtures.
std::vector<std::filesystem::path> TestProfiles() {
    std::vector<std::filesystem::path> files = {VEXMOR_EXAMPLE_PROFILE};
    for (const char* folder : {VEXMOR_TOOL_PROFILES, VEXMOR_TOOL_PROFILES "/fix"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".ini") files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// `text` with one finding's edits made, apart from the tool's own code.
std::string Mended(std::string_view text, std::vector<TextEdit> edits) {
    std::sort(edits.begin(), edits.end(), [](const TextEdit& a, const TextEdit& b) { return a.offset < b.offset; });
    std::string out(text);
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) out.replace(edit->offset, edit->length, edit->text);
    return out;
}

// What vexmor diff prints for these changes.
std::string DiffText(const std::vector<ProfileChange>& changes) {
    return RenderDiffText(ProfileDiff{"before", "after", changes}, false);
}

TEST(FixSafety, EveryMendOfTheTestProfilesIsWhatItsMeasureSays) {
    std::size_t safe = 0;
    std::size_t unsafe = 0;
    for (const std::filesystem::path& file : TestProfiles()) {
        SCOPED_TRACE(file.string());
        const std::string bytes = ReadFile(file);
        lsp::Analysis analysis(bytes, 1, lsp::PositionEncoding::Utf16);
        analysis.Lint();
        const lsp::Json actions =
            lsp::CodeActions(analysis, lsp::Range{{0, 0}, {UINT32_MAX, 0}}, "file:///profile.ini");
        std::size_t action = 0;
        for (const Finding& finding : analysis.Findings()) {
            if (finding.fix.empty()) continue;
            SCOPED_TRACE(std::to_string(finding.line) + ": " + finding.code + ": " + finding.message);
            // Parsed behind a byte-order mark, so that the mended text is read as it stands.
            const std::string after = Mended(analysis.Text(), finding.fix);
            const std::vector<ProfileChange> changes =
                CompareMatrices(analysis.Matrix(), model::ModelOfBytes("\xEF\xBB\xBF" + after)->Answers());
            ASSERT_NE(finding.fixClass, FixClass::Unmeasured);
            EXPECT_EQ(finding.fixClass, changes.empty() ? FixClass::Safe : FixClass::Unsafe);
            EXPECT_EQ(DiffText(finding.fixChanges), DiffText(changes));
            (changes.empty() ? safe : unsafe) += 1;

            ASSERT_LT(action, actions.size());
            const lsp::Json& quickFix = actions[action++];
            EXPECT_EQ(quickFix["isPreferred"], changes.empty());
            const std::string title = quickFix["title"];
            const std::string promise = changes.empty() ? "" : " (changes " + ChangesInBrief(changes) + ")";
            EXPECT_TRUE(title.ends_with(promise) && title.size() > promise.size()) << title;
            EXPECT_EQ(title.find(" (changes "), changes.empty() ? std::string::npos : title.size() - promise.size())
                << title;
        }
        EXPECT_EQ(action, actions.size()) << "a quick fix for each finding with a mend, and no other";
    }
    // The profiles hold mends of both kinds, or the walk proves nothing.
    EXPECT_GT(safe, 0u);
    EXPECT_GT(unsafe, 0u);
}

// A long profile: `lines` comment lines that end in a blank, each a safe mend,
// and `padded` zero-padded identifiers, each of which gives its country the
// office's number.
std::string ManyMends(std::size_t lines, std::size_t padded) {
    std::string text = "[Offices]\nA=\n[OfficeA]\nOffice=A\nCountry=1080\nRegistrationLocalCountries=1080";
    for (std::size_t i = 0; i < padded; ++i) text += "|0" + std::to_string(1000 + 7 * i);
    text += "\nRegistrationLocalPhoneNumber=030 5550 181\n";
    for (std::size_t i = 0; i < lines; ++i) text += "; line " + std::to_string(i) + " \n";
    return text;
}

struct CostCase {
    const char* name;
    std::size_t lines;
    std::size_t padded;
    std::size_t mostReadings;  // mended texts read to measure them all
};

void PrintTo(const CostCase& cost, std::ostream* out) {
    *out << cost.name;
}

class MeasureCost : public ::testing::TestWithParam<CostCase> {};

// One reading for the lot while they change nothing, and a split down to each
// mend that does: two readings a level.
TEST_P(MeasureCost, FewReadingsForManyMends) {
    const CostCase& cost = GetParam();
    const std::shared_ptr<const model::ProfileModel> model = model::ModelOfBytes(ManyMends(cost.lines, cost.padded));
    std::vector<Finding> findings = LintProfile(*model);
    const std::size_t readings = MeasureFixes(*model, findings);
    EXPECT_LE(readings, cost.mostReadings);
    std::size_t unsafe = 0;
    std::size_t safe = 0;
    for (const Finding& finding : findings) {
        if (finding.fix.empty()) continue;
        EXPECT_EQ(finding.fixClass, finding.code == "unknown-country-entry" ? FixClass::Unsafe : FixClass::Safe)
            << finding.line << ": " << finding.message;
        (finding.fixClass == FixClass::Unsafe ? unsafe : safe) += 1;
    }
    EXPECT_EQ(unsafe, cost.padded);
    EXPECT_EQ(safe, cost.lines);
}

INSTANTIATE_TEST_SUITE_P(Profiles, MeasureCost,
                         ::testing::Values(CostCase{"ten_thousand_safe_mends", 10000, 0, 1},
                                           // 2^14 > 10 001: fourteen levels of two readings
                                           CostCase{"one_unsafe_among_ten_thousand", 10000, 1, 1 + 2 * 14},
                                           CostCase{"three_unsafe_among_a_thousand", 1000, 3, 1 + 3 * 2 * 10}));

}  // namespace
}  // namespace vexmor::tool
