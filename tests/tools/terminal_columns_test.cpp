// Columns as a terminal shows them: the width of a text (a CJK character or a
// fullwidth form two, a combining mark none) and a text cut and padded to a
// width, never between a mark and the character it marks, nor with a wide
// character overhanging the cut.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

struct WidthCase {
    const char* name;
    std::string text;
    std::size_t width;
};

TEST(DisplayWidth, CountsTheColumnsATerminalShows) {
    const WidthCase cases[] = {
        {"ASCII", "Example GmbH", 12},
        {"the empty text", "", 0},
        {"a precomposed e acute", "Caf\u00E9", 4},
        {"an e and a combining acute accent", "Cafe\u0301", 4},
        {"two combining marks on one letter", "e\u0301\u0323", 1},
        {"CJK ideographs", "\u6771\u4EAC", 4},
        {"hiragana and katakana", "\u3042\u30A2", 4},
        {"a Hangul syllable", "\uD55C", 2},
        {"fullwidth digits", "\uFF10\uFF13", 4},
        {"the ideographic space", "\u3000", 2},
        {"halfwidth katakana", "\uFF71", 1},
        {"an emoji beyond the BMP", "\U0001F600", 2},
        {"a CJK ideograph of extension B", "\U00020000", 2},
        {"a zero-width space", "a\u200Bb", 2},
        {"a variation selector", "\u2764\uFE0F", 1},
        {"ambiguous characters take one", "\u20AC\u00B1", 2},
        {"Hangul jamo: a leading consonant two, a vowel after it none", "\u1100\u1161", 2},
        {"an escaped byte, as TerminalSafe writes it", "\\xff", 4},
    };
    for (const WidthCase& c : cases) EXPECT_EQ(DisplayWidth(c.text), c.width) << c.name;
}

struct FitCase {
    const char* name;
    std::string text;
    std::size_t width;
    bool pad;
    std::string fitted;
};

TEST(FitColumns, CutsAndPadsByColumns) {
    const std::string tokyo = "\u6771\u4EAC";  // two ideographs, four columns
    const FitCase cases[] = {
        {"a text that fits, padded", "ab", 4, true, "ab  "},
        {"a text that fits, not padded", "ab", 4, false, "ab"},
        {"a text one too long, cut with the mark", "abcde", 4, false, "abc~"},
        {"wide characters that fit exactly", tokyo, 4, true, tokyo},
        {"a wide character that would overhang the cut is left out", tokyo + "x", 4, true, "\u6771~ "},
        {"a cut after a wide character", "a" + tokyo, 4, false, "a\u6771~"},
        {"wide characters padded to the width", tokyo, 7, true, tokyo + "   "},
        {"a combining mark stays with its letter", "e\u0301e\u0301e\u0301e", 3, false, "e\u0301e\u0301~"},
        {"combining marks take no room in the padding", "e\u0301", 3, true, "e\u0301  "},
        {"no room at all", "abc", 0, true, ""},
        {"room for the mark alone", tokyo, 1, true, "~"},
    };
    for (const FitCase& c : cases) EXPECT_EQ(FitColumns(c.text, c.width, c.pad), c.fitted) << c.name;
}

}  // namespace
}  // namespace vexmor::tool
