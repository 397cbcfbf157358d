// The texts vexmor check reads and writes besides profiles: its configuration
// file's TOML, the file name patterns of its per-file ignores, and the
// unified diff of --diff; each on a table of near-copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vexmor/config/check_toml.h"
#include "vexmor/text/path_glob.h"
#include "vexmor/text/unified_diff.h"

namespace vexmor::tool {
namespace {

struct TomlCase {
    const char* name;
    std::string text;
    // What is read: "table.key=a|b" per entry, arrays marked by [], or the
    // error's line and words.
    std::vector<std::string> read;
    std::uint32_t errorLine = 0;
    const char* error = "";
};

std::ostream& operator<<(std::ostream& out, const TomlCase& tomlCase) {
    return out << tomlCase.name;
}

std::vector<TomlCase> TomlCases() {
    return {
        {"strings, arrays over lines, comments, quoted keys and tables",
         "\xEF\xBB\xBF# top\nselect = [\"unknown-key\", # a comment\n  'repeated-key',\n]\r\n"
         "fail-on=\"error\"  # trailing\n\n[per-file-ignores]\n\"legacy/*.ini\" = [\"a\\tb\\u00e9\\\\\"]\n"
         "'x y' = []\n",
         {".select=[unknown-key|repeated-key]", ".fail-on=error", "per-file-ignores.legacy/*.ini=[a\tb\xc3\xa9\\]",
          "per-file-ignores.x y=[]"}},
        {"an empty file", "", {}},
        {"a number", "select = 1\n", {}, 1, "a number or a date is not understood: vexmor.toml takes strings"},
        {"a boolean in an array", "ignore = [\n\"a\",\ntrue]\n", {}, 3, "a boolean in an array is not understood"},
        {"an inline table", "a = {b = 1}\n", {}, 1, "an inline table"},
        {"a bare word", "fail-on = error\n", {}, 1, "a bare word (strings need quotes)"},
        {"a dotted key", "a.b = \"x\"\n", {}, 1, "dotted keys"},
        {"a key twice", "a = \"x\"\nb = \"y\"\na = \"z\"\n", {}, 3, "key 'a' is defined twice"},
        {"a table twice", "[t]\n[u]\n[t]\n", {}, 3, "table [t] is defined twice"},
        {"an array of tables", "[[t]]\n", {}, 1, "arrays of tables"},
        {"a multi-line string", "a = \"\"\"x\"\"\"\n", {}, 1, "multi-line strings"},
        {"a string left open", "a = \"x\n", {}, 1, "not closed on its line"},
        {"an array left open", "a = [\"x\"\n", {}, 2, "not closed with ']'"},
        {"no ',' between elements", "a = [\"x\" \"y\"]\n", {}, 1, "',' or ']' is missing"},
        {"an escape TOML has not", "a = \"\\q\"\n", {}, 1, "\\q is no escape"},
        {"a surrogate", "a = \"\\ud800\"\n", {}, 1, "no Unicode scalar value"},
        {"a control character", "a = \"x\x01\"\n", {}, 1, "control character"},
        {"two settings on a line", "a = \"x\" b = \"y\"\n", {}, 1, "one setting to a line"},
        {"no '='", "\n\na \"x\"\n", {}, 3, "'=' is missing after the key 'a'"},
        {"no value", "a =\n", {}, 1, "a missing value"},
        {"a header without ']'", "[t\n", {}, 1, "not closed with ']'"},
    };
}

class TomlSubset : public ::testing::TestWithParam<TomlCase> {};

TEST_P(TomlSubset, ReadsWhatItUnderstandsAndRefusesTheRest) {
    const TomlCase& tomlCase = GetParam();
    try {
        std::vector<std::string> read;
        for (const TomlTable& table : ParseTomlSubset(tomlCase.text)) {
            for (const TomlEntry& entry : table.entries) {
                std::string values;
                for (const std::string& value : entry.value.strings) values += (values.empty() ? "" : "|") + value;
                read.push_back(table.name + "." + entry.key + "=" +
                               (entry.value.isArray ? "[" + values + "]" : values));
            }
        }
        EXPECT_EQ(tomlCase.errorLine, 0u) << "no error, expected one on line " << tomlCase.errorLine;
        EXPECT_EQ(read, tomlCase.read);
    } catch (const TomlError& error) {
        EXPECT_EQ(error.Line(), tomlCase.errorLine) << error.what();
        EXPECT_NE(std::string(error.what()).find(tomlCase.error), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TomlSubset, ::testing::ValuesIn(TomlCases()));

TEST(PathGlob, MatchesAsItsCommentSays) {
    struct Case {
        const char* pattern;
        const char* path;
        bool matches;
    };
    const Case cases[] = {
        {"*.ini", "a.ini", true},
        {"*.ini", "dir/a.ini", false},
        {"legacy/*.ini", "legacy/a.ini", true},
        {"legacy/*.ini", "legacy/old/a.ini", false},
        {"legacy/**/*.ini", "legacy/a.ini", true},
        {"legacy/**/*.ini", "legacy/x/y/a.ini", true},
        {"**/a.ini", "a.ini", true},
        {"**", "x/y", true},
        {"a?.ini", "ab.ini", true},
        {"a?.ini", "a/.ini", false},
        {"a.ini", "a.ini", true},
        {"a.ini", "A.ini", false},
        {"*", "", true},
        {"?", "", false},
        {"x*y*z", "xaybz", true},
        {"x*y*z", "xaybzq", false},
        {"a/**/b", "a/b", true},
        {"a/**/b", "a/x/y/b", true},
        {"a/**/b", "a/xb", false},
        {"**.ini", "x/y.ini", true},
        {"***.ini", "x/y.ini", true},
        {"**/", "", true},
        {"x**", "x", true},
    };
    for (const Case& c : cases) EXPECT_EQ(GlobMatches(c.pattern, c.path), c.matches) << c.pattern << " " << c.path;
}

// A pattern of many stars against a path it almost matches: answered in time
// that grows with the lengths, not with the ways the stars could split it.
TEST(PathGlob, ManyStarsDoNotMultiplyTheWork) {
    std::string stars;
    for (int i = 0; i < 40; ++i) stars += "*a";
    EXPECT_FALSE(GlobMatches(stars + "b", std::string(200, 'a')));
    EXPECT_TRUE(GlobMatches(stars, std::string(200, 'a')));
    EXPECT_FALSE(GlobMatches("**" + stars + "/b", "x/" + std::string(200, 'a') + "/c"));
}

struct DiffCase {
    const char* name;
    std::string before;
    std::string after;
    std::string diff;  // after the --- and +++ lines
    bool color = false;
};

std::ostream& operator<<(std::ostream& out, const DiffCase& diffCase) {
    return out << diffCase.name;
}

std::vector<DiffCase> DiffCases() {
    const std::string ten = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
    return {
        {"the same text", ten, ten, ""},
        {"one line changed, with three lines around it", ten, "1\n2\n3\n4\n5\nsix\n7\n8\n9\n10\n",
         "@@ -3,7 +3,7 @@\n 3\n 4\n 5\n-6\n+six\n 7\n 8\n 9\n"},
        {"changes six lines apart make one hunk", ten, "one\n2\n3\n4\n5\n6\n7\neight\n9\n10\n",
         "@@ -1,10 +1,10 @@\n-1\n+one\n 2\n 3\n 4\n 5\n 6\n 7\n-8\n+eight\n 9\n 10\n"},
        {"changes seven lines apart make two", ten + "11\n", "one\n2\n3\n4\n5\n6\n7\n8\nnine\n10\n11\n",
         "@@ -1,4 +1,4 @@\n-1\n+one\n 2\n 3\n 4\n@@ -6,6 +6,6 @@\n 6\n 7\n 8\n-9\n+nine\n 10\n 11\n"},
        {"lines added at the end", "a\nb\n", "a\nb\n\n[OfficeX]\n", "@@ -1,2 +1,4 @@\n a\n b\n+\n+[OfficeX]\n"},
        {"into an empty text", "", "a\n", "@@ -0,0 +1 @@\n+a\n"},
        {"a last line without its end", "a\nb", "a\nc",
         "@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+c\n"
         "\\ No newline at end of file\n"},
        {"a last line that gets its end", "a", "a\n", "@@ -1 +1 @@\n-a\n\\ No newline at end of file\n+a\n"},
        // patch and git apply find the lines of a CR LF file only with their CR.
        {"CR LF line ends kept; control characters escaped", "x \r\ny\x1b\r\n", "x\r\ny\x1b\r\n",
         "@@ -1,2 +1,2 @@\n-x \r\n+x\r\n y\\x1b\r\n"},
        {"a line end changed from CR LF to LF", "a\r\nb\r\n", "a\r\nb\n", "@@ -1,2 +1,2 @@\n a\r\n-b\r\n+b\n"},
        {"a lone CR ends a line, and is not shown", "a\rb\r", "a\rc\r", "@@ -1,2 +1,2 @@\n a\n-b\n+c\n"},
        {"in color: CR LF after the color's end", "a\r\nb\r\n", "a\r\nc\r\n",
         "@@ -1,2 +1,2 @@\n a\r\n\x1b[1;31m-b\x1b[0m\r\n\x1b[32m+c\x1b[0m\r\n", true},
        {"a line moved: the shortest edit", "a\nb\nc\nd\n", "b\nc\nd\na\n", "@@ -1,4 +1,4 @@\n-a\n b\n c\n d\n+a\n"},
        {"in color: a removed line red, an added one green, the rest plain", "a\nb\n", "a\nc\n",
         "@@ -1,2 +1,2 @@\n a\n\x1b[1;31m-b\x1b[0m\n\x1b[32m+c\x1b[0m\n", true},
    };
}

class UnifiedDiffs : public ::testing::TestWithParam<DiffCase> {};

TEST_P(UnifiedDiffs, AreAsDiffWritesThem) {
    const DiffCase& diffCase = GetParam();
    const std::string diff = UnifiedDiff(diffCase.before, diffCase.after, "p.ini", diffCase.color);
    EXPECT_EQ(diff, diffCase.diff.empty() ? "" : "--- p.ini\n+++ p.ini\n" + diffCase.diff);
}

INSTANTIATE_TEST_SUITE_P(Table, UnifiedDiffs, ::testing::ValuesIn(DiffCases()));

}  // namespace
}  // namespace vexmor::tool
