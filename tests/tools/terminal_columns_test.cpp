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
        {"a precomposed e acute", "Caf\xC3\xA9", 4},
        {"an e and a combining acute accent", "Cafe\xCC\x81", 4},
        {"two combining marks on one letter", "e\xCC\x81\xCC\xA3", 1},
        {"CJK ideographs", "\xE6\x9D\xB1\xE4\xBA\xAC", 4},
        {"hiragana and katakana", "\xE3\x81\x82\xE3\x82\xA2", 4},
        {"a Hangul syllable", "\xED\x95\x9C", 2},
        {"fullwidth digits", "\xEF\xBC\x90\xEF\xBC\x93", 4},
        {"the ideographic space", "\xE3\x80\x80", 2},
        {"halfwidth katakana", "\xEF\xBD\xB1", 1},
        {"an emoji beyond the BMP", "\xF0\x9F\x98\x80", 2},
        {"a CJK ideograph of extension B", "\xF0\xA0\x80\x80", 2},
        {"a zero-width space", "a\xE2\x80\x8B" "b", 2},
        {"a variation selector", "\xE2\x9D\xA4\xEF\xB8\x8F", 1},
        {"ambiguous characters take one", "\xE2\x82\xAC\xC2\xB1", 2},
        {"Hangul jamo: a leading consonant two, a vowel after it none", "\xE1\x84\x80\xE1\x85\xA1", 2},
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
    const std::string tokyo = "\xE6\x9D\xB1\xE4\xBA\xAC";  // two ideographs, four columns
    const FitCase cases[] = {
        {"a text that fits, padded", "ab", 4, true, "ab  "},
        {"a text that fits, not padded", "ab", 4, false, "ab"},
        {"a text one too long, cut with the mark", "abcde", 4, false, "abc~"},
        {"wide characters that fit exactly", tokyo, 4, true, tokyo},
        {"a wide character that would overhang the cut is left out", tokyo + "x", 4, true, "\xE6\x9D\xB1~ "},
        {"a cut after a wide character", "a" + tokyo, 4, false, "a\xE6\x9D\xB1~"},
        {"wide characters padded to the width", tokyo, 7, true, tokyo + "   "},
        {"a combining mark stays with its letter", "e\xCC\x81" "e\xCC\x81" "e\xCC\x81" "e", 3, false,
         "e\xCC\x81" "e\xCC\x81~"},
        {"combining marks take no room in the padding", "e\xCC\x81", 3, true, "e\xCC\x81  "},
        {"no room at all", "abc", 0, true, ""},
        {"room for the mark alone", tokyo, 1, true, "~"},
    };
    for (const FitCase& c : cases) EXPECT_EQ(FitColumns(c.text, c.width, c.pad), c.fitted) << c.name;
}

}  // namespace
}  // namespace vexmor::tool
