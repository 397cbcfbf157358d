#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/token_list.h"
#include "support/allocation_walk.h"

namespace vexmor {
namespace {

std::vector<std::string> TokensOf(const SeparatedList& list) {
    std::vector<std::string> tokens;
    for (std::int32_t i = 0; i < list.GetSize(); ++i) tokens.push_back(list.GetAt(i));
    return tokens;
}

struct SplitCase {
    const char* text;
    std::vector<std::string> tokens;
    bool wildcard;
};

class TokenListSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TokenListSplit, TokensAndWildcard) {
    const SplitCase& c = GetParam();
    const TokenList list(c.text, '|');
    EXPECT_EQ(TokensOf(list), c.tokens);
    EXPECT_EQ(list.IsWildcard(), c.wildcard);
    // Split on a reused list gives the same answer as a fresh one.
    TokenList reused("0|abc", '|');
    reused.Split(c.text, '|');
    EXPECT_EQ(TokensOf(reused), c.tokens);
    EXPECT_EQ(reused.IsWildcard(), c.wildcard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TokenListSplit,
    ::testing::Values(
        SplitCase{"1222|1038", {"1222", "1038"}, false}, SplitCase{" 1222 | 1038 ", {"1222", "1038"}, false},
        SplitCase{"\t1222\t|\t 1038", {"1222", "1038"}, false}, SplitCase{"1222||1038", {"1222", "1038"}, false},
        SplitCase{"|1222|1038", {"1222", "1038"}, false}, SplitCase{"1222|1038|", {"1222", "1038"}, false},
        SplitCase{"1222| |  |1038", {"1222", "1038"}, false}, SplitCase{"", {}, false}, SplitCase{"   ", {}, false},
        SplitCase{"|", {}, false}, SplitCase{"| |", {}, false}, SplitCase{nullptr, {}, false},
        SplitCase{"0", {"0"}, true}, SplitCase{" 0 ", {"0"}, true}, SplitCase{"1222|0", {"1222", "0"}, true},
        SplitCase{"00", {"00"}, false}, SplitCase{"+0", {"+0"}, false}, SplitCase{"0 0", {"0 0"}, false},
        SplitCase{"12 22", {"12 22"}, false}, SplitCase{"1222|1222", {"1222", "1222"}, false},
        // Only spaces and tabs are blanks; other control bytes stay.
        SplitCase{"\r1222\n", {"\r1222\n"}, false}));

struct MembershipCase {
    const char* text;
    std::uint16_t country;
    bool contains;
};

class TokenListCountry : public ::testing::TestWithParam<MembershipCase> {};

TEST_P(TokenListCountry, ContainsCountry) {
    const TokenList list(GetParam().text, '|');
    EXPECT_EQ(list.ContainsCountry(GetParam().country), GetParam().contains);
}

INSTANTIATE_TEST_SUITE_P(Cases, TokenListCountry,
                         ::testing::Values(MembershipCase{"1222|1038", 1038, true},
                                           MembershipCase{"1222|1038", 1000, false},
                                           MembershipCase{"01222", 1222, false}, MembershipCase{"1222 ", 1222, true},
                                           MembershipCase{"+1222", 1222, false}, MembershipCase{"0", 0, true},
                                           MembershipCase{"0", 65535, true}, MembershipCase{"1222|0", 999, true},
                                           MembershipCase{"65535", 65535, true}, MembershipCase{"", 1222, false},
                                           MembershipCase{nullptr, 0, false},
                                           // Stray characters: a token is compared as text, whole.
                                           MembershipCase{"10:0", 1100, false}, MembershipCase{"1080x", 1080, false},
                                           MembershipCase{" 1080", 1080, true}, MembershipCase{"+1080", 1080, false},
                                           MembershipCase{"1080 1014", 1080, false},
                                           MembershipCase{"1080 1014", 1014, false},
                                           MembershipCase{"01080", 1080, false}));

// Lists read in place answer as the token list does, for one country and for
// every country of the table at once; so do tokens with stray characters
// ("10:0" spells no country, " 1080" is 1080 once trimmed).
TEST(ListsReadInPlace, AnswerAsTheTokenList) {
    const char* const lists[] = {"1222|1038",
                                 " 1222 | 1038 ",
                                 "\t1080\t|\t 1038",
                                 "1080||1038",
                                 "|1222|",
                                 "",
                                 "   ",
                                 "|",
                                 "| |",
                                 "0",
                                 " 0 ",
                                 "1222|0",
                                 "00",
                                 "+0",
                                 "0 0",
                                 "01222",
                                 "1222 ",
                                 "12 22",
                                 "1222|1222",
                                 "\r1222\n",
                                 "1000|1235",
                                 "999|1236|65535",
                                 "1080,1038",
                                 "abc|1073",
                                 "1073 |  0|",
                                 "10:0",
                                 "1080x",
                                 " 1080",
                                 "+1080",
                                 "1080 1014",
                                 "01080",
                                 "10:0|1080x| 1080 |+1080|1080 1014|01080|1014",
                                 "1/00|1;00|10a0|1O80|-1080|1080.0|1080\t|\t1014"};
    for (const char* text : lists) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        const TokenList list(text, '|');
        const ListedCountries listed(text, '|');
        bool any = false;
        for (std::uint32_t id = kFirstCountryId; id < kFirstCountryId + kCountryCount; ++id) {
            const bool expected = list.ContainsCountry(static_cast<CountryId>(id));
            ASSERT_EQ(ListHoldsCountry(text, '|', static_cast<CountryId>(id)), expected) << id;
            ASSERT_EQ(listed.Holds(static_cast<CountryId>(id)), expected) << id;
            any = any || expected;
        }
        EXPECT_EQ(listed.HoldsAny(), any);
        // The walk over the listed countries gives exactly those, in table order.
        EXPECT_EQ(listed.HoldsEvery(), list.IsWildcard());
        if (!listed.HoldsEvery()) {
            std::vector<CountryId> walked;
            listed.ForEachListed([&walked](CountryId id) { walked.push_back(id); });
            std::vector<CountryId> expected;
            for (std::uint32_t id = kFirstCountryId; id < kFirstCountryId + kCountryCount; ++id) {
                if (list.ContainsCountry(static_cast<CountryId>(id))) expected.push_back(static_cast<CountryId>(id));
            }
            EXPECT_EQ(walked, expected);
        }
        // Identifiers outside the table: only a wildcard holds them.
        EXPECT_EQ(ListHoldsCountry(text, '|', 999), list.ContainsCountry(999));
        EXPECT_EQ(ListHoldsCountry(text, '|', 65535), list.ContainsCountry(65535));
    }
}

TEST(TokenList, ContainsFoldsAsciiLettersOnly) {
    const TokenList list("abc|DEF|\xC4", '|');
    EXPECT_TRUE(list.Contains("ABC"));
    EXPECT_TRUE(list.Contains("def"));
    EXPECT_FALSE(list.Contains("ab"));
    EXPECT_FALSE(list.Contains("abcd"));
    EXPECT_TRUE(list.Contains("\xC4"));
    EXPECT_FALSE(list.Contains("\xE4"));  // no folding beyond A-Z
    EXPECT_FALSE(list.Contains("@"));     // '@' and '`' sit next to the letters
    EXPECT_FALSE(TokenList("`", '|').Contains("@"));
}

TEST(TokenList, SplitClearsAFormerWildcard) {
    TokenList list("0", '|');
    ASSERT_TRUE(list.IsWildcard());
    list.Split("1222", '|');
    EXPECT_FALSE(list.IsWildcard());
    EXPECT_FALSE(list.ContainsCountry(1038));
    EXPECT_TRUE(list.ContainsCountry(1222));
}

TEST(TokenList, OutOfMemoryKeepsTheTokensTakenSoFar) {
    // Tokens longer than the small-string buffer, so each one allocates.
    const std::string text = std::string(40, 'a') + "|" + std::string(40, 'b') + "|0";
    const std::int64_t refusals = test::WalkAllocations(100, [&](test::AllocationRun& run) {
        run.Arm();
        TokenList list(text.c_str(), '|');
        if (!run.Refused()) {
            EXPECT_EQ(list.GetSize(), 3);
            EXPECT_TRUE(list.IsWildcard());
            return;
        }
        ASSERT_LT(list.GetSize(), 3) << "allocation " << run.Number();
        EXPECT_FALSE(list.IsWildcard()) << "the wildcard token was never taken";
    });
    EXPECT_GE(refusals, 1);
}

}  // namespace
}  // namespace vexmor
