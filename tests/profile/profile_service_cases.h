// What the profile functions answer on small profile files: one table for
// both builds. Under Wine it checks the system's GetPrivateProfileStringA and
// GetPrivateProfileIntA, natively our own reader, so the two must agree row by
// row. Rows marked differsFromWine are where our reader departs from Wine on
// purpose, each with its reason; they are checked natively only.
#ifndef VEXMOR_TESTS_PROFILE_PROFILE_SERVICE_CASES_H
#define VEXMOR_TESTS_PROFILE_PROFILE_SERVICE_CASES_H

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace vexmor::test {

using namespace std::string_view_literals;

enum class FixtureKind {
    Bytes,        // a file holding `bytes`
    MissingFile,  // a path in an existing folder that names no file
    EmptyPath,    // the empty path
};

struct ProfileFixture {
    const char* name;
    std::string_view bytes;
    FixtureKind kind = FixtureKind::Bytes;
};

inline constexpr ProfileFixture kMissingFile{"missing", ""sv, FixtureKind::MissingFile};
inline constexpr ProfileFixture kEmptyPath{"empty-path", ""sv, FixtureKind::EmptyPath};

// CRLF and LF lines, blanks around names and values, a blank line, a last line
// without line end.
inline constexpr ProfileFixture kBasic{"basic",
                                       "[Sec]\r\nKey=Value\r\nOther = spaced value \r\n\r\n[sec2]\nA=1\nb=2"sv};

inline constexpr ProfileFixture kQuotes{"quotes",
                                        "[q]\na=\"x\"\nb='y'\nc=\"z'\nd=\"w\ne=w\"\nf=\" in \"\ng=\"\"\nh=\"\n"
                                        "i= \"x\" \nj=\"a\"b\"\nm=\"a\" x\nn=\"abcdef\"\n"sv};

// ';' starts a comment line; '#' does not, and ';' later in a line is text.
inline constexpr ProfileFixture kComments{"comments", "; head\n[s]\n;k=v\n#h=v\n  ;y=1\nk4=v4 ; trailing\n;bare\n"sv};

// Sections and keys repeated in any letter case: the first section and the
// first key win, nothing is merged, and every key is listed where it stands.
inline constexpr ProfileFixture kRepeats{"repeats", "[a]\nx=1\ny=2\nX=3\n[b]\nz=3\n[A]\nx=9\nw=4\n[a]\nv=5\n"sv};

// Lines without '=' are found by name but have no value and are not listed;
// an empty name is a name.
inline constexpr ProfileFixture kNoEquals{"no-equals", "[a]\nnoequals\n k = \nempty=\n=val\n = val2\nlast"sv};

// A key list that would begin with an empty name, and an empty section, are
// answered as an absent section.
inline constexpr ProfileFixture kEmptyFirstName{"empty-first-name", "[a]\n=v\nk=1\n[e]\n[f]\nk=v\n"sv};

// "=value" lines in a row, blank lines between them or not, collapse into the
// first; per section.
inline constexpr ProfileFixture kEmptyNameRuns{"empty-name-runs", "[a]\nk=1\n\n=w\n\n=x\nm=1\n\n=y\n[b]\n\n=v\n"sv};

inline constexpr ProfileFixture kHeaders{"headers",
                                         "[ s1 ]\na=1\n[s2\nb=2\n[s3]junk\nc=3\n  [s4]  \nd=4\n[]\ne=5\n[a]b]\nf=6\n"
                                         "[s7] ; c\ng=7\n[x[y]\ni=9\n[;x]\nk=1\n"sv};

// Keys above the first header form a section with the empty name.
inline constexpr ProfileFixture kTopKeys{"top-keys", "top=1\nalso=2\n[s]\nk=v\n"sv};

inline constexpr ProfileFixture kCrOnly{"cr-only", "[a]\rk=1\rm=2\r[b]\rn=3"sv};
inline constexpr ProfileFixture kMixedEnds{"mixed-ends", "[a]\r\nk=1\r\r\nm=2\n\rn=3\r\n"sv};

// A NUL byte ends a name or value as a C string would, but not its line.
inline constexpr ProfileFixture kNulBytes{
    "nul-bytes", "[a]\nk=ab\0cd\nm=2\nx\0y=5\nk1=ab \0\nk2=\"ab\"\0x\nk4=\"ab\0\"\n\0k6=1\n[b]\nn=3"sv};

inline constexpr ProfileFixture kOtherBlanks{"other-blanks",
                                             "[a]\n\vk1\v=\vv1\v\n\fk2\f=\fv2\f\n\tk3\t=\tv3\t\nk4=\x1fv4\x1f\n"sv};

inline constexpr ProfileFixture kUtf8Bom{"utf8-bom", "\xEF\xBB\xBF[a]\nk=1\nu=\xC3\xA9\n"sv};
// Two marks: the second one is text, so "[a]" is no header.
inline constexpr ProfileFixture kUtf8TwoBoms{"utf8-two-boms", "\xEF\xBB\xBF\xEF\xBB\xBF[a]\nk=1\n"sv};
inline constexpr ProfileFixture kUtf16Le{"utf16le", "\xFF\xFE[\0a\0]\0\r\0\n\0k\0=\0v\0\r\0\n\0u\0=\0\xE9\0\r\0\n\0"sv};
inline constexpr ProfileFixture kUtf16Be{"utf16be", "\xFE\xFF\0[\0a\0]\0\n\0k\0=\0v\0\n"sv};
// An odd last byte is half a character.
inline constexpr ProfileFixture kUtf16OddLength{"utf16-odd-length", "\xFF\xFE[\0a\0]\0\n\0k\0=\0v\0w"sv};
// UTF-16 without a mark is read as 8-bit text full of NUL bytes.
inline constexpr ProfileFixture kUtf16NoBom{"utf16-no-bom", "[\0a\0]\0\n\0k\0=\0v\0\n\0"sv};

inline constexpr ProfileFixture kEmptyFile{"empty-file", ""sv};

inline constexpr ProfileFixture kSizes{"sizes", "[a]\nab=1\ncd=2\nef=3\nk=abcdef\n"sv};

inline constexpr ProfileFixture kInts{
    "ints",
    "[i]\nk0=1\nk1=0\nk2=-1\nk3=+5\nk4=42abc\nk5=0x1A\nk6=0X1a\nk7=0x\nk8=-0x10\nk9=012\n"
    "k10=2147483648\nk11=4294967296\nk12=99999999999\nk13=-2147483649\nk14=\nk15=abc\n"
    "k16=--1\nk17=\"12\"\nk18='7'\nk19=\" -5\"\nk20=\"- 5\"\nk21=1 2\nk22=0xABCDEF01\n"
    "k23=0xFFFFFFFFFF\nk24=00x10\nk25=+0x10\nk26=\"\"\nk27=\"\t5\"\n"
    "k28=00000000000000000000000000009\nk29=000000000000000000000000000009\n"
    "k30=\"00000000000000000000000000009\"\nnoeq\n;c=5\n[12]\n34=x\n"sv};

struct ProfileStringCase {
    const ProfileFixture* file;
    const char* section;      // null: the names of all sections
    const char* key;          // null: the names of the section's keys
    const char* defaultText;  // may be null
    std::uint32_t size;
    std::uint32_t result;
    std::string_view bytes;  // what the buffer starts with; the rest stays untouched
    bool differsFromWine = false;
};

inline constexpr ProfileStringCase kProfileStringCases[] = {
    // Letter case and blanks of the names asked for do not matter.
    {&kBasic, "Sec", "Key", "def", 260, 5, "Value\0"sv},
    {&kBasic, "SEC", "kEY", "def", 260, 5, "Value\0"sv},
    {&kBasic, " Sec\t", "\tKey ", "def", 260, 5, "Value\0"sv},
    {&kBasic, "Sec", "Other", "def", 260, 12, "spaced value\0"sv},
    {&kBasic, "sec2", "b", "def", 260, 1, "2\0"sv},
    {&kBasic, "Sec", "Missing", "def", 260, 3, "def\0"sv},
    {&kBasic, "Missing", "Key", "def", 260, 3, "def\0"sv},
    {&kBasic, "Sec", "Missing", nullptr, 260, 0, "\0"sv},
    {&kBasic, "Sec", nullptr, "", 260, 10, "Key\0Other\0\0"sv},
    {&kBasic, "sEC", nullptr, "", 260, 10, "Key\0Other\0\0"sv},
    // For a key list the blanks around the section's name are part of it.
    {&kBasic, " Sec", nullptr, "", 260, 0, "\0"sv},
    {&kBasic, "Missing", nullptr, "", 260, 0, "\0"sv},
    {&kBasic, "Missing", nullptr, nullptr, 260, 0, "\0"sv},
    {&kBasic, "Missing", nullptr, "D", 260, 1, "D\0"sv},
    {&kBasic, nullptr, nullptr, "D", 260, 9, "Sec\0sec2\0\0"sv},
    {&kBasic, nullptr, "Key", nullptr, 260, 9, "Sec\0sec2\0\0"sv},
    {&kBasic, nullptr, nullptr, "", 0, 0, ""sv},
    {&kBasic, nullptr, nullptr, "", 1, 0, "\0"sv},
    // Wine leaves the last byte of a cut list untouched; the contract ends the
    // buffer with two NULs, and so do we.
    {&kBasic, nullptr, nullptr, "", 2, 0, "\0\0"sv, true},
    {&kBasic, nullptr, nullptr, "", 3, 1, "S\0\0"sv, true},

    // One pair of matching quotes, single or double, is dropped.
    {&kQuotes, "q", "a", "D", 260, 1, "x\0"sv},
    {&kQuotes, "q", "b", "D", 260, 1, "y\0"sv},
    {&kQuotes, "q", "c", "D", 260, 3, "\"z'\0"sv},
    {&kQuotes, "q", "d", "D", 260, 2, "\"w\0"sv},
    {&kQuotes, "q", "e", "D", 260, 2, "w\"\0"sv},
    {&kQuotes, "q", "f", "D", 260, 4, " in \0"sv},
    {&kQuotes, "q", "g", "D", 260, 0, "\0"sv},
    {&kQuotes, "q", "h", "D", 260, 1, "\"\0"sv},
    {&kQuotes, "q", "i", "D", 260, 1, "x\0"sv},
    {&kQuotes, "q", "j", "D", 260, 3, "a\"b\0"sv},
    {&kQuotes, "q", "m", "D", 260, 5, "\"a\" x\0"sv},
    {&kQuotes, "q", "n", "D", 6, 5, "abcde\0"sv},
    {&kQuotes, "q", "n", "D", 8, 6, "abcdef\0"sv},
    // Wine loses one more byte when the text without its quotes would just
    // fill size - 1 bytes ("abcde"); the contract cuts to size - 1.
    {&kQuotes, "q", "n", "D", 7, 6, "abcdef\0"sv, true},
    {&kQuotes, "q", nullptr, "", 260, 24, "a\0b\0c\0d\0e\0f\0g\0h\0i\0j\0m\0n\0\0"sv},

    {&kComments, "s", nullptr, "", 260, 6, "#h\0k4\0\0"sv},
    {&kComments, "s", ";k", "D", 260, 1, "v\0"sv},
    {&kComments, "s", ";y", "D", 260, 1, "1\0"sv},
    {&kComments, "s", "#h", "D", 260, 1, "v\0"sv},
    {&kComments, "s", "k4", "D", 260, 13, "v4 ; trailing\0"sv},
    {&kComments, "s", ";bare", "D", 260, 1, "D\0"sv},

    {&kRepeats, "a", "x", "D", 260, 1, "1\0"sv},
    {&kRepeats, "A", "w", "D", 260, 1, "D\0"sv},
    {&kRepeats, "a", "v", "D", 260, 1, "D\0"sv},
    {&kRepeats, "a", nullptr, "", 260, 6, "x\0y\0X\0\0"sv},
    {&kRepeats, nullptr, nullptr, "", 260, 8, "a\0b\0A\0a\0\0"sv},

    {&kNoEquals, "a", nullptr, "", 260, 9, "k\0empty\0\0\0"sv},
    {&kNoEquals, "a", "noequals", "D", 260, 1, "D\0"sv},
    {&kNoEquals, "a", "k", "D", 260, 0, "\0"sv},
    {&kNoEquals, "a", "last", "D", 260, 1, "D\0"sv},
    {&kNoEquals, "a", "", "D", 260, 3, "val\0"sv},

    {&kEmptyFirstName, "a", nullptr, "D", 260, 1, "D\0"sv},
    {&kEmptyFirstName, "a", nullptr, "", 260, 0, "\0"sv},
    {&kEmptyFirstName, "a", "", "D", 260, 1, "v\0"sv},
    {&kEmptyFirstName, "e", nullptr, "D", 260, 1, "D\0"sv},
    {&kEmptyFirstName, "e", "k", "D", 260, 1, "D\0"sv},

    {&kEmptyNameRuns, "a", nullptr, "", 260, 6, "k\0\0m\0\0\0"sv},
    {&kEmptyNameRuns, "a", "", "D", 260, 1, "w\0"sv},
    {&kEmptyNameRuns, "b", "", "D", 260, 1, "v\0"sv},

    // A header runs to the last ']' of its line; "[s2" is a line without '='.
    {&kHeaders, nullptr, nullptr, "", 512, 23, "s1\0s3\0s4\0a]b\0s7\0x[y\0;x\0\0"sv},
    {&kHeaders, "s1", nullptr, "", 260, 4, "a\0b\0\0"sv},
    {&kHeaders, "s2", "b", "D", 260, 1, "D\0"sv},
    {&kHeaders, "s3", "c", "D", 260, 1, "3\0"sv},
    {&kHeaders, "s4", "d", "D", 260, 1, "4\0"sv},
    {&kHeaders, "a]b", "f", "D", 260, 1, "6\0"sv},
    {&kHeaders, "s7", "g", "D", 260, 1, "7\0"sv},
    {&kHeaders, "x[y", "i", "D", 260, 1, "9\0"sv},
    {&kHeaders, ";x", "k", "D", 260, 1, "1\0"sv},
    // "[]" comes after the unnamed part above the first header, which wins.
    {&kHeaders, "", "e", "D", 260, 1, "D\0"sv},

    {&kTopKeys, "", "top", "D", 260, 1, "1\0"sv},
    {&kTopKeys, "", nullptr, "", 260, 9, "top\0also\0\0"sv},
    {&kTopKeys, nullptr, nullptr, "", 260, 2, "s\0\0"sv},

    {&kCrOnly, "a", "m", "D", 260, 1, "2\0"sv},
    {&kCrOnly, "b", "n", "D", 260, 1, "3\0"sv},
    {&kCrOnly, "a", nullptr, "", 260, 4, "k\0m\0\0"sv},
    {&kMixedEnds, "a", nullptr, "", 260, 6, "k\0m\0n\0\0"sv},

    {&kNulBytes, "a", "k", "D", 260, 2, "ab\0"sv},
    {&kNulBytes, "a", "m", "D", 260, 1, "2\0"sv},
    {&kNulBytes, "a", "x", "D", 260, 1, "5\0"sv},
    {&kNulBytes, "a", "k1", "D", 260, 3, "ab \0"sv},
    {&kNulBytes, "a", "k2", "D", 260, 2, "ab\0"sv},
    {&kNulBytes, "a", "k4", "D", 260, 3, "\"ab\0"sv},
    {&kNulBytes, "a", nullptr, "", 260, 16, "k\0m\0x\0k1\0k2\0k4\0\0\0"sv},
    {&kNulBytes, "b", "n", "D", 260, 1, "3\0"sv},

    // Vertical tab and form feed are blanks; other control bytes are text.
    {&kOtherBlanks, "a", nullptr, "", 260, 12, "k1\0k2\0k3\0k4\0\0"sv},
    {&kOtherBlanks, "a", "k1", "D", 260, 2, "v1\0"sv},
    {&kOtherBlanks, "a", "k2", "D", 260, 2, "v2\0"sv},
    {&kOtherBlanks, "a", "k3", "D", 260, 2, "v3\0"sv},
    {&kOtherBlanks, "a", "k4", "D", 260, 4, "\x1fv4\x1f\0"sv},

    {&kUtf8Bom, "a", "k", "D", 260, 1, "1\0"sv},
    {&kUtf8Bom, nullptr, nullptr, "", 260, 2, "a\0\0"sv},
    // Non-ASCII text: Windows hands it out in its ANSI code page, the
    // portable build's code page is UTF-8.
    {&kUtf8Bom, "a", "u", "D", 260, 2, "\xC3\xA9\0"sv, true},
    {&kUtf8TwoBoms, nullptr, nullptr, "", 260, 0, "\0"sv},
    {&kUtf8TwoBoms, "", nullptr, "", 260, 2, "k\0\0"sv},
    {&kUtf16Le, "a", "k", "D", 260, 1, "v\0"sv},
    {&kUtf16Le, nullptr, nullptr, "", 260, 2, "a\0\0"sv},
    {&kUtf16Le, "a", nullptr, "", 260, 4, "k\0u\0\0"sv},
    {&kUtf16Le, "a", "u", "D", 260, 2, "\xC3\xA9\0"sv, true},  // ANSI vs UTF-8, as above
    {&kUtf16Be, "a", "k", "D", 260, 1, "v\0"sv},
    // Wine reads the odd byte together with whatever follows it in memory;
    // we drop it.
    {&kUtf16OddLength, "a", "k", "D", 260, 1, "v\0"sv, true},
    {&kUtf16NoBom, "a", "k", "D", 260, 1, "D\0"sv},
    {&kUtf16NoBom, nullptr, nullptr, "", 260, 0, "\0"sv},

    {&kEmptyFile, nullptr, nullptr, "D", 260, 0, "\0"sv},
    {&kEmptyFile, "a", "k", "D", 260, 1, "D\0"sv},
    {&kEmptyFile, "a", nullptr, "D", 260, 1, "D\0"sv},

    // A value is cut to size - 1 bytes; size 0 writes nothing.
    {&kSizes, "a", "k", "D", 0, 0, ""sv},
    {&kSizes, "a", "k", "D", 1, 0, "\0"sv},
    {&kSizes, "a", "k", "D", 2, 1, "a\0"sv},
    {&kSizes, "a", "k", "D", 6, 5, "abcde\0"sv},
    {&kSizes, "a", "k", "D", 7, 6, "abcdef\0"sv},
    // A key list that fills size - 2 bytes exactly is whole; one that does not
    // fit is cut after size - 2 bytes.
    {&kSizes, "a", nullptr, "", 13, 11, "ab\0cd\0ef\0k\0\0"sv},
    {&kSizes, "a", nullptr, "", 0, 0, ""sv},
    {&kSizes, "a", nullptr, "", 1, 0, "\0"sv},
    // As for the section list above, Wine leaves the last byte untouched where
    // the contract writes a second NUL.
    {&kSizes, "a", nullptr, "", 12, 10, "ab\0cd\0ef\0k\0\0"sv, true},
    {&kSizes, "a", nullptr, "", 10, 8, "ab\0cd\0ef\0\0"sv, true},
    {&kSizes, "a", nullptr, "", 5, 3, "ab\0\0\0"sv, true},
    {&kSizes, "a", nullptr, "", 4, 2, "ab\0\0"sv, true},
    // No room for a name: the default instead.
    {&kSizes, "a", nullptr, "D", 2, 1, "D\0"sv},
    {&kSizes, "a", nullptr, "", 2, 0, "\0"sv},
    // Defaults of keyed reads lose their trailing spaces (not tabs), never
    // their first character; then quotes and the cut apply as to values.
    {&kSizes, "a", "none", "defaultlong", 4, 3, "def\0"sv},
    {&kSizes, "a", "none", "def  ", 260, 3, "def\0"sv},
    {&kSizes, "a", "none", "   ", 260, 1, " \0"sv},
    {&kSizes, "a", "none", " def ", 260, 4, " def\0"sv},
    {&kSizes, "a", "none", "def\t", 260, 4, "def\t\0"sv},
    {&kSizes, "a", "none", "\"def\"  ", 260, 3, "def\0"sv},
    {&kSizes, "a", "none", "'d'", 260, 1, "d\0"sv},
    {&kSizes, "a", "none", "def  x", 5, 4, "def \0"sv},
    {&kSizes, "a", "none", nullptr, 1, 0, "\0"sv},
    // The default of a key list keeps its spaces, but not its quotes.
    {&kSizes, "none", nullptr, "def  ", 260, 5, "def  \0"sv},
    {&kSizes, "none", nullptr, "\"ab\"", 260, 2, "ab\0"sv},
    {&kSizes, "none", nullptr, "defaultlong", 4, 3, "def\0"sv},

    {&kMissingFile, "a", "k", "def  ", 260, 3, "def\0"sv},
    {&kMissingFile, "a", nullptr, "D  ", 260, 3, "D  \0"sv},
    {&kMissingFile, nullptr, nullptr, "D", 260, 0, "\0"sv},
    {&kMissingFile, "a", "k", "\"q\"", 260, 1, "q\0"sv},
    {&kEmptyPath, "a", "k", "def  ", 260, 3, "def\0"sv},
    {&kEmptyPath, "a", nullptr, "D  ", 260, 3, "D  \0"sv},
    {&kEmptyPath, nullptr, nullptr, "D", 260, 0, "\0"sv},
};

struct ProfileIntCase {
    const ProfileFixture* file;
    const char* section;
    const char* key;
    std::int32_t defaultValue;
    std::int32_t result;
    bool differsFromWine = false;
};

inline constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

inline constexpr ProfileIntCase kProfileIntCases[] = {
    {&kInts, "i", "k0", 77, 1},
    {&kInts, "I", "K1", 77, 0},
    {&kInts, "i", "k2", 77, -1},
    {&kInts, "i", "k3", 77, 5},
    {&kInts, "i", "k4", 77, 42},
    // Hexadecimal after "0x", lower-case x only.
    {&kInts, "i", "k5", 77, 26},
    {&kInts, "i", "k6", 77, 0},
    {&kInts, "i", "k7", 77, 0},
    {&kInts, "i", "k8", 77, -16},
    {&kInts, "i", "k9", 77, 12},
    // Numbers wrap around at 32 bits.
    {&kInts, "i", "k10", 77, kInt32Min},
    {&kInts, "i", "k11", 77, 0},
    {&kInts, "i", "k12", 77, 1215752191},
    {&kInts, "i", "k13", 77, 2147483647},
    // An empty value gives the default, one without digits 0.
    {&kInts, "i", "k14", 77, 77},
    {&kInts, "i", "k15", 77, 0},
    {&kInts, "i", "k16", 77, 0},
    {&kInts, "i", "k17", 77, 12},
    {&kInts, "i", "k18", 77, 7},
    {&kInts, "i", "k19", 77, -5},
    {&kInts, "i", "k20", 77, 0},
    {&kInts, "i", "k21", 77, 1},
    {&kInts, "i", "k22", 77, -1412567295},
    {&kInts, "i", "k23", 77, -1},
    {&kInts, "i", "k24", 77, 0},
    {&kInts, "i", "k25", 77, 16},
    {&kInts, "i", "k26", 77, 77},
    {&kInts, "i", "k27", 77, 5},
    // Only the first 29 bytes of a value are read.
    {&kInts, "i", "k28", 77, 9},
    {&kInts, "i", "k29", 77, 0},
    // 29 bytes between quotes: Wine's cut loses the last one (see the quoted
    // string rows), the contract's does not.
    {&kInts, "i", "k30", 77, 9, true},
    {&kInts, "i", "noeq", 77, 77},
    {&kInts, "i", ";c", 77, 5},
    {&kInts, "i", "missing", -5, -5},
    {&kInts, "missing", "k0", 77, 77},
    // Without a key the key list is read as the text.
    {&kInts, "12", nullptr, 77, 34},
    {&kMissingFile, "i", "k0", 77, 77},
    {&kEmptyPath, "i", "k0", 77, 77},
};

// One value of a UTF-16 profile, written little- and big-endian after the
// matching byte-order mark, and the UTF-8 bytes our reader hands out for it.
// Windows hands out its ANSI code page instead: there only rows marked
// sameInAnsi are compared, the others merely must not break the call.
struct Utf16ValueCase {
    const char* name;
    std::u16string_view units;  // the value's code units
    std::string_view utf8;
    bool sameInAnsi = false;   // ASCII either way
    bool endsTheFile = false;  // no line end after the value
    bool oddLastByte = false;  // one byte more than whole units
};

inline constexpr Utf16ValueCase kUtf16ValueCases[] = {
    {"ascii", u"Abc 1", "Abc 1"sv, true},
    {"e_acute", u"\u00E9t\u00E9", "\xC3\xA9t\xC3\xA9"sv},
    // The first and last code points of each UTF-8 length.
    {"u0080", u"\u0080", "\xC2\x80"sv},
    {"u07ff", u"\u07FF", "\xDF\xBF"sv},
    {"u0800", u"\u0800", "\xE0\xA0\x80"sv},
    {"uffff", u"\xFFFF", "\xEF\xBF\xBF"sv},
    // The code points on either side of the surrogates are characters.
    {"ud7ff", u"\xD7FF", "\xED\x9F\xBF"sv},
    {"ue000", u"\xE000", "\xEE\x80\x80"sv},
    {"euro_sign", u"\u20AC", "\xE2\x82\xAC"sv},
    {"u1f600_pair", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"sv},
    {"u10000_pair", u"\xD800\xDC00", "\xF0\x90\x80\x80"sv},
    {"u10ffff_pair", u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"sv},
    // A lone surrogate becomes U+FFFD and takes nothing after it along.
    {"lone_high",
     u"a\xD83D"
     u"b",
     "a\xEF\xBF\xBD"
     "b"sv},
    {"lone_low",
     u"a\xDE00"
     u"b",
     "a\xEF\xBF\xBD"
     "b"sv},
    {"high_then_pair", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"sv},
    {"high_ends_the_file", u"x\xD83D", "x\xEF\xBF\xBD"sv, false, true},
    // Wine reads the odd byte together with whatever follows it in memory.
    {"odd_last_byte", u"xy", "xy"sv, false, true, true},
};

// The bytes of `text` in UTF-16, little- or big-endian.
inline std::string Utf16Bytes(std::u16string_view text, bool bigEndian) {
    std::string bytes;
    for (const char16_t unit : text) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// A UTF-16 profile with its byte-order mark whose `key` in `section` holds the
// row's value.
inline std::string Utf16Profile(const Utf16ValueCase& c, bool bigEndian, std::u16string_view section,
                                std::u16string_view key) {
    std::u16string text = u"\xFEFF[";
    text.append(section).append(u"]\r\n").append(key).append(u"=").append(c.units);
    if (!c.endsTheFile) text += u"\r\n";
    std::string bytes = Utf16Bytes(text, bigEndian);
    if (c.oddLastByte) bytes += 'z';
    return bytes;
}

}  // namespace vexmor::test

#endif
