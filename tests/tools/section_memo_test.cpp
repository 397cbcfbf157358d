// An editor's analysis made from the last one's findings against a whole
// analysis of the same text: random edit scripts over the test profiles and
// a generated one, compared at every step, and the sections an edit leaves
// alone never looked at again.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "vexmor/lint/profile_lint.h"
#include "vexmor/lint/section_memo.h"
#include "vexmor/model/profile_model.h"

namespace vexmor::tool {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Offices in the shape big profiles have: every contact key, lists of
// several countries, numbers libphonenumber calls valid and invalid, a
// [WebSites] key per country and a tax text.
std::string GeneratedProfile(int offices) {
    static const char* const kCountries[] = {"1080", "1014", "1201", "1122", "1220", "1102", "1222", "1038",
                                             "1073", "1149", "1022", "1104", "1191", "1200", "1168", "1033"};
    const int countries = static_cast<int>(std::size(kCountries));
    std::string text = "[Offices]\n";
    for (int i = 0; i < offices; ++i) text += "O" + std::to_string(i) + "=\n";
    for (int i = 0; i < offices; ++i) {
        const std::string own = kCountries[i % countries];
        // Some offices lack a name, some name no country: messages that name the office.
        text += "\n[OfficeO" + std::to_string(i) + "]\n";
        if (i % 5 != 4) text += "Office=Office " + std::to_string(i) + "\n";
        text += "Country=" + (i % 7 == 6 ? std::string("9999") : own) + "\n";
        for (const char* group :
             {"RegistrationLocal", "RegistrationForeign", "InstantSalesLocal", "InstantSalesForeign"}) {
            text += std::string(group) + "Countries=";
            for (int c = 0; c < 4; ++c) text += (c == 0 ? "" : "|") + std::string(kCountries[(i + c * 3) % countries]);
            text += "\n";
            for (const char* contact : {"Modem", "Phone", "Fax", "Help"}) {
                // Every third number is one digit short.
                text += std::string(group) + contact + "Number=030 5550 1" + std::to_string(10 + i % 90) +
                        ((i + contact[0]) % 3 == 0 ? "" : "1") + "\n";
            }
            text += std::string(group) + "MailAddress=Office " + std::to_string(i) + "|Street 1|Town\n";
        }
    }
    text += "\n[WebSites]\n";
    for (int c = 0; c < countries; ++c) text += "https://example.com/" + std::to_string(c) + "=" + kCountries[c] + "\n";
    text += "\n[SalesInformation]\nTaxRates=Prices include VAT.\n";
    return text;
}

// A profile with trailing blanks and a NUL byte, padded with NUL bytes to
// just the share that makes a text look like UTF-16 without its mark: one
// byte more or less tips it, and the findings of unchanged sections with it.
std::string AtTheUtf16Threshold() {
    using namespace std::string_literals;  // "...\0..."s keeps the NUL byte
    std::string text = "[SalesInformation]\nTaxRates=Net  \n[Other]\nx=1 \n[Offices]\nA=\n[OfficeA]\nOffice=A\0B\n"s;
    text += "[Pad]\n";
    auto nuls = [&] { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\0')); };
    while ((text.size() - 4 * nuls()) % 3 != 0) text += ' ';
    while (4 * nuls() < text.size()) text += '\0';
    return text;
}

// What an author types or pastes: lines of every kind that changes what the
// library reads, and bytes that break lines, names, values and lists.
const std::vector<std::string> kLines = {
    "[Offices]",
    "[OfficeO1]",
    "[OfficeNew]",
    "[WebSites]",
    "[SalesInformation]",
    "[Other]",
    "[Offices",
    "O1=",
    "New=",
    "O2",
    "=",
    "=x",
    "Country=1080",
    "Country=9999",
    "Country=\"1220\"",
    "Office=\"Quoted",
    "RegistrationLocalCountries=1080|1014",
    "RegistrationLocalCountries=1080|abc|",
    "RegistrationLocalPhonNumber=1",
    "RegistrationLocalPhoneNumber=030 5550 181",
    "RegistrationLocalPhoneNumber=12 ; note",
    "RegistrationLocalPhoneFree=1",
    "InstantSalesForeignCountries=0",
    "InstantSalesForeignHelpNumber=30 5550 186",
    "https://example.org=1080",
    "TaxRates=Net prices",
    "; vexmor-ignore invalid-number",
    "; vexmor-ignore-file unknown-key",
    "; a comment",
    "key above=all",
    "RegistrationLocalModemNumber=\t030 555\x01 0180  ",
    "",
};
const std::string kBytes = std::string("=\"' ;|,[]0123456789\r\n\tx") + '\0';

class EditScript {
public:
    EditScript(std::string text, unsigned seed) : text_(std::move(text)), random_(seed) {}

    const std::string& Text() const { return text_; }

    // One random edit, said in a few words for a failure's message.
    std::string Step() {
        switch (Pick(10)) {
            case 0: return InsertLine(kLines[Pick(kLines.size())]);
            case 1: return DeleteLines(1);
            case 2: return DeleteLines(1 + Pick(6));
            case 3: return PasteSection();
            case 4: return DeleteSection();
            case 5: return InsertByte();
            case 6: return DeleteByte();
            case 7: return ChangeDigit();
            case 8: return ToggleCase();
            default: return ToggleMark();
        }
    }

private:
    std::string text_;
    std::mt19937 random_;

    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

    std::vector<std::size_t> LineStarts() const {
        std::vector<std::size_t> starts = {0};
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (text_[i] == '\n') starts.push_back(i + 1);
        }
        return starts;
    }

    std::size_t AnyLineStart() {
        const std::vector<std::size_t> starts = LineStarts();
        return starts[Pick(starts.size())];
    }

    std::string InsertLine(const std::string& line) {
        const std::size_t at = AnyLineStart();
        text_.insert(at, line + (Pick(4) == 0 ? "\r\n" : "\n"));
        return "insert line '" + line + "' at " + std::to_string(at);
    }

    std::string DeleteLines(std::size_t count) {
        const std::size_t at = AnyLineStart();
        std::size_t end = at;
        for (std::size_t i = 0; i < count && end < text_.size(); ++i) {
            const std::size_t next = text_.find('\n', end);
            end = next == std::string::npos ? text_.size() : next + 1;
        }
        text_.erase(at, end - at);
        return "delete " + std::to_string(count) + " lines at " + std::to_string(at);
    }

    // A section from its header to the next header, and where it stands.
    std::pair<std::size_t, std::size_t> AnySection() {
        std::vector<std::size_t> headers;
        for (const std::size_t start : LineStarts()) {
            if (start < text_.size() && text_[start] == '[') headers.push_back(start);
        }
        if (headers.empty()) return {0, 0};
        const std::size_t pick = Pick(headers.size());
        const std::size_t end = pick + 1 < headers.size() ? headers[pick + 1] : text_.size();
        return {headers[pick], end};
    }

    std::string PasteSection() {
        const auto [begin, end] = AnySection();
        const std::string section = text_.substr(begin, end - begin);
        const std::size_t at = AnyLineStart();
        text_.insert(at, section);
        return "paste the section at " + std::to_string(begin) + " at " + std::to_string(at);
    }

    std::string DeleteSection() {
        const auto [begin, end] = AnySection();
        text_.erase(begin, end - begin);
        return "delete the section at " + std::to_string(begin);
    }

    std::string InsertByte() {
        const std::size_t at = Pick(text_.size() + 1);
        const char byte = kBytes[Pick(kBytes.size())];
        text_.insert(at, 1, byte);
        return "insert byte " + std::to_string(static_cast<int>(byte)) + " at " + std::to_string(at);
    }

    std::string DeleteByte() {
        if (text_.empty()) return "nothing to delete";
        const std::size_t at = Pick(text_.size());
        text_.erase(at, 1);
        return "delete the byte at " + std::to_string(at);
    }

    std::string ChangeDigit() {
        std::vector<std::size_t> digits;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (text_[i] >= '0' && text_[i] <= '9') digits.push_back(i);
        }
        if (digits.empty()) return InsertByte();
        const std::size_t at = digits[Pick(digits.size())];
        text_[at] = static_cast<char>('0' + Pick(10));
        return "change the digit at " + std::to_string(at);
    }

    // A listed name, a key or a header in other letters.
    std::string ToggleCase() {
        std::vector<std::size_t> letters;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (std::isalpha(static_cast<unsigned char>(text_[i]))) letters.push_back(i);
        }
        if (letters.empty()) return InsertByte();
        const std::size_t at = letters[Pick(letters.size())];
        text_[at] = static_cast<char>(text_[at] ^ 0x20);
        return "change the letter case at " + std::to_string(at);
    }

    std::string ToggleMark() {
        static const std::string kMark = "\xEF\xBB\xBF";
        if (text_.starts_with(kMark)) {
            text_.erase(0, kMark.size());
            return "drop the byte-order mark";
        }
        text_.insert(0, kMark);
        return "add a byte-order mark";
    }
};

std::string Describe(const Finding& finding) {
    std::string text = std::to_string(finding.line) + ":" + std::to_string(finding.column) + "-" +
                       std::to_string(finding.endColumn) + " @" + std::to_string(finding.range.offset) + "+" +
                       std::to_string(finding.range.length) + " " + SeverityName(finding.severity) + " " +
                       finding.code + " " + finding.message;
    for (const std::uint16_t country : finding.countries) text += " c" + std::to_string(country);
    for (const TextEdit& edit : finding.fix) {
        text += " fix@" + std::to_string(edit.offset) + "+" + std::to_string(edit.length) + "=" + edit.text;
    }
    return text;
}

std::vector<std::string> Described(const std::vector<Finding>& findings) {
    std::vector<std::string> described;
    for (const Finding& finding : findings) described.push_back(Describe(finding));
    return described;
}

// "" when the two agree, else where they first part.
std::string Difference(const std::vector<Finding>& again, const std::vector<Finding>& whole) {
    const std::vector<std::string> a = Described(again);
    const std::vector<std::string> b = Described(whole);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string left = i < a.size() ? a[i] : "(none)";
        const std::string right = i < b.size() ? b[i] : "(none)";
        if (left != right) {
            return "finding " + std::to_string(i) + " of " + std::to_string(a.size()) + " against " +
                   std::to_string(b.size()) + ":\n  made again: " + left + "\n  whole:      " + right;
        }
    }
    return "";
}

struct Script {
    const char* name;
    std::string profile;
    unsigned seed;
};

std::vector<Script> Scripts() {
    std::vector<Script> scripts;
    unsigned seed = 1;
    for (const auto& entry : std::filesystem::directory_iterator(VEXMOR_TOOL_PROFILES)) {
        if (entry.path().extension() != ".ini") continue;
        scripts.push_back({"test profile", ReadFile(entry.path()), seed++});
    }
    scripts.push_back({"example", ReadFile(VEXMOR_EXAMPLE_PROFILE), seed++});
    // Over 512 numbers: the first lint judges them on several threads.
    for (int i = 0; i < 4; ++i) scripts.push_back({"generated", GeneratedProfile(30), seed++});
    // Findings that cite other lines, or name an office by its listing,
    // under lines that edits above them move.
    for (unsigned i = 0; i < 3; ++i) {
        scripts.push_back({"findings that cite lines",
                           "; above\n; the\n; offices\n[Offices]\nBerlin=\nberlin=\nParis=\n[OfficeBerlin]\n"
                           "Country=1080\nRegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n"
                           "registrationlocalphonenumber=030 5550 182\n[OfficeParis]\nRegistrationLocalCountries=1073\n"
                           "[WebSites]\nhttps://a.example=1080|1073\nhttps://b.example=1080\n[offices]\nLyon=\n",
                           seed++});
    }
    scripts.push_back({"just as many NUL bytes as make it look like UTF-16", AtTheUtf16Threshold(), seed++});
    return scripts;
}

TEST(SectionMemo, EveryStepOfRandomEditsAgreesWithAWholeAnalysis) {
    constexpr int kSteps = 120;
    for (const Script& script : Scripts()) {
        EditScript edits(script.profile, script.seed);
        SectionMemo memo;
        std::vector<std::string> done;
        for (int step = 0; step <= kSteps; ++step) {
            if (step != 0) done.push_back(edits.Step());
            const auto model = model::ModelOfBytes(edits.Text());
            const std::vector<Finding> again = LintProfile(*model, memo);
            ASSERT_EQ(Difference(again, LintProfile(*model)), "")
                << script.name << " (seed " << script.seed << "), after: " << testing::PrintToString(done);
        }
    }
}

// The sections an edit leaves as they were keep their findings unlooked at;
// those it touches, or whose place it changes, are looked at again.
TEST(SectionMemo, LooksAtTheSectionsAnEditChanges) {
    const std::string profile = GeneratedProfile(24);
    const std::size_t sections = 1 + 1 + 24 + 2;  // above the first header, [Offices], the offices, two more
    struct Edit {
        const char* name;
        std::string (*make)(std::string);
        std::size_t checked;
    };
    const Edit edits[] = {
        {"nothing", [](std::string text) { return text; }, 0},
        {"a digit of one number",
         [](std::string text) {
             text[text.find("030 5550 1", text.find("[OfficeO7]")) + 1] = '4';
             return text;
         },
         1},
        {"a line inserted above every office", [](std::string text) { return "; a new first line\n" + text; }, 1},
        {"an office pasted, listed",
         [](std::string text) {
             const std::size_t listed = text.find("\n", text.find("[Offices]")) + 1;
             text.insert(listed, "Pasted=\n");
             return text + "[OfficePasted]\nOffice=Pasted\nCountry=1080\n";
         },
         2},  // [Offices] and the new office
        {"an office listed in other letters",
         [](std::string text) {
             text[text.find("O4=\n")] = 'o';
             return text;
         },
         2},  // [Offices], and the office its messages name so
        {"an [Offices] line deleted",
         [](std::string text) {
             const std::size_t at = text.find("O5=\n");
             return text.erase(at, 4);
         },
         2},  // [Offices], and the office it no longer reads
    };
    for (const Edit& edit : edits) {
        SectionMemo memo;
        LintProfile(*model::ModelOfBytes(profile), memo);
        EXPECT_EQ(memo.CheckedSections(), sections) << edit.name;
        const auto model = model::ModelOfBytes(edit.make(profile));
        const std::vector<Finding> findings = LintProfile(*model, memo);
        EXPECT_EQ(memo.CheckedSections(), edit.checked) << edit.name;
        EXPECT_EQ(memo.KeptSections() + memo.CheckedSections(), model->Image().Sections().size()) << edit.name;
        EXPECT_EQ(Difference(findings, LintProfile(*model)), "") << edit.name;
    }
}

// A newer version stops a lint between rules: the memo keeps the last
// finished version's findings, and the next lint starts from them.
TEST(SectionMemo, AStoppedLintLeavesTheMemoAsItWas) {
    const std::string profile = GeneratedProfile(24);
    SectionMemo memo;
    LintProfile(*model::ModelOfBytes(profile), memo);
    std::string edited = profile;
    edited[edited.find("030 5550 1", edited.find("[OfficeO3]")) + 1] = '4';
    const auto model = model::ModelOfBytes(edited);
    const std::atomic<bool> stop = true;
    EXPECT_TRUE(LintProfile(*model, memo, &stop).empty());
    EXPECT_EQ(memo.CheckedSections(), model->Image().Sections().size());  // still the first lint's
    const std::vector<Finding> findings = LintProfile(*model, memo);
    EXPECT_EQ(memo.CheckedSections(), 1u);
    EXPECT_EQ(Difference(findings, LintProfile(*model)), "");
}

}  // namespace
}  // namespace vexmor::tool
