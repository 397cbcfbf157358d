#include <gtest/gtest.h>

#include <string_view>

#include "base/ascii.h"

namespace vexmor {
namespace {

TEST(Ascii, FoldsOnlyAsciiCapitals) {
    struct Case {
        char in;
        char out;
    };
    // The bytes beside the letter ranges and high bytes stay as they are.
    constexpr Case kCases[] = {{'A', 'a'},       {'Z', 'z'},       {'M', 'm'},  {'a', 'a'}, {'z', 'z'},
                               {'@', '@'},       {'[', '['},       {'`', '`'},  {'{', '{'}, {'0', '0'},
                               {'\xC4', '\xC4'}, {'\xE4', '\xE4'}, {'\0', '\0'}};
    for (const Case& c : kCases) {
        EXPECT_EQ(FoldAsciiCase(c.in), c.out) << "byte " << static_cast<int>(static_cast<unsigned char>(c.in));
    }
}

TEST(Ascii, UpperCaseChangesOnlyAsciiSmallLetters) {
    for (int byte = 0; byte < 256; ++byte) {
        const auto c = static_cast<char>(byte);
        const char expected = (byte >= 'a' && byte <= 'z') ? static_cast<char>(byte - 32) : c;
        EXPECT_EQ(UpperAsciiCase(c), expected) << "byte " << byte;
    }
}

TEST(Ascii, EqualIgnoringCaseFoldsLettersAndNothingElse) {
    struct Case {
        std::string_view a;
        std::string_view b;
        bool equal;
    };
    constexpr Case kCases[] = {
        {"Offices", "offices", true},
        {"OFFICES", "offices", true},
        {"", "", true},
        {"Offices", "Office", false},
        {"a[", "A{", false},              // '[' and '{' differ by the case bit but are no letters
        {"x@", "X`", false},              // likewise '@' and '`'
        {"\xC4rger", "\xE4rger", false},  // non-ASCII bytes compare as they are
        {"\xC4rger", "\xC4RGER", true},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(EqualIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(EqualIgnoringAsciiCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

TEST(Ascii, BlanksAreSpaceAndTabThroughCr) {
    for (int byte = 0; byte < 256; ++byte) {
        const bool blank = byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
        EXPECT_EQ(IsAsciiBlank(static_cast<char>(byte)), blank) << "byte " << byte;
    }
}

}  // namespace
}  // namespace vexmor
