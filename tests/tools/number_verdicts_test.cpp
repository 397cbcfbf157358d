// The verdicts on numbers are kept per text: asked again, in any order, each
// region, calling code and side (local or from abroad) still gets its own.
// And the digits that libphonenumber reads as 0 to 9 though they are none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vexmor/lint/number_verdicts.h"

namespace vexmor::tool::lint {
namespace {

using Kind = NumberVerdict::Kind;

struct Case {
    const char* name;
    std::string number;
    std::string region;
    std::string callingCode;
    bool local;
    Kind kind;
    NumberType type = NumberType::Unknown;
    std::string prefix = "";
};

// One text read in two regions and from both sides, so that a verdict kept
// under too short a key answers for the wrong one.
const std::vector<Case> kCases = {
    {"de_local_fixed", "030 901820", "DE", "49", true, Kind::Valid, NumberType::FixedLine},
    {"de_abroad_keeps_its_zero", "030 901820", "DE", "49", false, Kind::NationalPrefix, NumberType::Unknown, "0"},
    {"de_abroad_without_zero", "30 901820", "DE", "49", false, Kind::Valid, NumberType::FixedLine},
    {"gb_local_same_text", "030 901820", "GB", "44", true, Kind::Invalid},
    // Seven digits dialled in the Bahamas get its area code; in the US they are too few.
    {"bs_seven_digits", "323 7000", "BS", "1", true, Kind::Valid, NumberType::FixedLine},
    {"us_same_calling_code", "323 7000", "US", "1", true, Kind::Invalid},
    {"de_toll_free", "0800 3301000", "DE", "49", true, Kind::Valid, NumberType::TollFree},
    {"not_a_number", "call us", "DE", "49", true, Kind::NotANumber},
};

TEST(NumberVerdicts, EachRegionAndSideGetsItsOwnTwice) {
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (round == 0 ? " (first)" : " (kept)"));
            const NumberVerdict verdict = JudgeNumber(c.number, c.region, c.callingCode, c.local);
            EXPECT_EQ(verdict.kind, c.kind);
            if (c.kind == Kind::Valid) {
                EXPECT_EQ(verdict.type, c.type);
            }
            if (c.kind == Kind::NationalPrefix) {
                EXPECT_EQ(verdict.prefix, c.prefix);
            }
        }
    }
}

// Many numbers judged on several threads get what one thread gives them, in
// their order: the cases above, and numbers of every length around them.
TEST(NumberVerdicts, ThreadsJudgeAsOneThreadDoes) {
    std::vector<NumberQuestion> questions;
    for (const Case& c : kCases) questions.push_back({c.number, c.region, c.callingCode, c.local});
    const char* regions[][2] = {{"DE", "49"}, {"GB", "44"}, {"US", "1"}, {"FR", "33"}};
    for (int i = 0; i < 3000; ++i) {
        const auto& [region, code] = regions[i % 4];
        questions.push_back(
            {"0" + std::to_string(30 + i % 50) + " " + std::to_string(9018200 + i), region, code, i % 3 != 0});
    }
    ForgetNumberVerdicts();
    const std::vector<NumberVerdict> many = JudgeNumbers(questions, 8);
    ForgetNumberVerdicts();
    const std::vector<NumberVerdict> one = JudgeNumbers(questions, 1);
    ASSERT_EQ(many.size(), questions.size());
    ASSERT_EQ(one.size(), questions.size());
    std::size_t kinds[4] = {};
    for (std::size_t i = 0; i < questions.size(); ++i) {
        SCOPED_TRACE(questions[i].region + " " + questions[i].number);
        EXPECT_EQ(many[i].kind, one[i].kind);
        EXPECT_EQ(many[i].error, one[i].error);
        EXPECT_EQ(many[i].possibility, one[i].possibility);
        EXPECT_EQ(many[i].type, one[i].type);
        EXPECT_EQ(many[i].prefix, one[i].prefix);
        ++kinds[static_cast<int>(one[i].kind)];
    }
    // The table's own verdicts come back in their places, whichever thread judged them.
    for (std::size_t i = 0; i < kCases.size(); ++i) EXPECT_EQ(many[i].kind, kCases[i].kind) << kCases[i].name;
    EXPECT_GT(kinds[static_cast<int>(Kind::Valid)], 0u);
    EXPECT_GT(kinds[static_cast<int>(Kind::Invalid)], 0u);
}

// One batch that asks every case three times over, between other numbers:
// each asking gets its case's verdict, judged once however often it comes.
TEST(NumberVerdicts, ABatchAsksEachQuestionOnce) {
    std::vector<NumberQuestion> questions;
    std::vector<const Case*> asked;
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : kCases) {
            questions.push_back({c.number, c.region, c.callingCode, c.local});
            asked.push_back(&c);
            questions.push_back(
                {"0" + std::to_string(40 + round) + " 555 0" + std::to_string(asked.size()), "DE", "49", true});
            asked.push_back(nullptr);
        }
    }
    ForgetNumberVerdicts();
    const std::vector<NumberVerdict> verdicts = JudgeNumbers(questions, 2);
    ASSERT_EQ(verdicts.size(), questions.size());
    for (std::size_t i = 0; i < questions.size(); ++i) {
        if (asked[i] == nullptr) continue;
        SCOPED_TRACE(asked[i]->name);
        EXPECT_EQ(verdicts[i].kind, asked[i]->kind);
        EXPECT_EQ(verdicts[i].prefix, asked[i]->prefix);
        if (asked[i]->kind == Kind::Valid) {
            EXPECT_EQ(verdicts[i].type, asked[i]->type);
        }
    }
}

struct DigitCase {
    const char* name;
    std::string text;
    std::size_t count;
    std::size_t first = 0;
    std::size_t bytes = 0;
    std::uint32_t codePoint = 0;
    char ascii = 0;
};

TEST(ForeignDigits, AreTheUnicodeDigitsLibphonenumberReads) {
    const std::vector<DigitCase> cases = {
        {"ASCII digits and punctuation", "+49 (30) 5550-181", 0},
        {"Arabic-Indic, from the first", "\u0660\u0663\u0660 5550 181", 3, 0, 2, 0x0660, '0'},
        {"Arabic-Indic nine among ASCII", "030 5550 18\u0669", 1, 11, 2, 0x0669, '9'},
        {"extended Arabic-Indic (Persian)", "030 \u06F5550", 1, 4, 2, 0x06F5, '5'},
        {"Devanagari", "\u0966\u0969\u0966", 3, 0, 3, 0x0966, '0'},
        {"full-width", "030 \uFF15\uFF15\uFF15\uFF10", 4, 4, 3, 0xFF15, '5'},
        {"Bengali", "030 \u09EB", 1, 4, 3, 0x09EB, '5'},
        {"no decimal digits: superscript two, one half, no-break space", "030 \u00B2\u00BD\u00A0 5", 0},
        {"bytes that are no UTF-8, a sequence cut short", "030 \xff\xd9", 0},
    };
    for (const DigitCase& digitCase : cases) {
        const ForeignDigits found = FindForeignDigits(digitCase.text);
        EXPECT_EQ(found.count, digitCase.count) << digitCase.name;
        if (digitCase.count == 0) continue;
        EXPECT_EQ(found.first, digitCase.first) << digitCase.name;
        EXPECT_EQ(found.bytes, digitCase.bytes) << digitCase.name;
        EXPECT_EQ(found.codePoint, digitCase.codePoint) << digitCase.name;
        EXPECT_EQ(found.ascii, digitCase.ascii) << digitCase.name;
    }
}

}  // namespace
}  // namespace vexmor::tool::lint
