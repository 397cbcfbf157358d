/*
 * Reads the text in one forward pass with a cursor, at_, and a line counter, line_. SkipLineEnd is
 * the one step that passes a line end and reads on, which keeps the two in step. Read takes a
 * header or an entry at a time, puts each entry into the table opened last and has EndOfLine check
 * that nothing follows it. The first thing refused throws through Fail, so a caller gets all
 * tables or none.
 */
#include "vexmor/config/check_toml.h"

#include <algorithm>

#include "vexmor/config/check_config.h"

namespace vexmor::tool {
namespace {

// Begins with a colon because it is appended to messages that say what was found.
const std::string kOnlyStrings = std::string(": ") + kCheckConfigName + " takes strings and arrays of strings";

bool IsBareKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Expects a Unicode scalar value, which ReadEscape checks first. The lead byte holds the top bits
// and each byte after it six more: 0xE9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class TomlReader {
public:
    explicit TomlReader(std::string_view text) : text_(text) {
        // The bytes of a UTF-8 byte order mark are no bare key characters, so left in place they
        // would make the first line fail.
        if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
    }

    std::vector<TomlTable> Read() {
        std::vector<TomlTable> tables(1);
        for (;;) {
            SkipBlanksAndLines();
            if (AtEnd()) return tables;
            if (Peek() == '[') {
                tables.push_back(ReadHeader(tables));
            } else {
                TomlEntry entry = ReadEntry();
                TomlTable& table = tables.back();
                const bool repeated = std::any_of(table.entries.begin(), table.entries.end(),
                                                  [&](const TomlEntry& e) { return e.key == entry.key; });
                if (repeated) Fail("key " + Quoted(entry.key) + " is defined twice");
                table.entries.push_back(std::move(entry));
            }
            EndOfLine();
        }
    }

private:
    // Reports the line the cursor is on. Callers rely on it not returning: they go on as if the
    // condition they tested cannot hold.
    [[noreturn]] void Fail(const std::string& what) const { throw TomlError(line_, what); }

    static std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

    bool AtEnd() const { return at_ >= text_.size(); }
    // Gives '\0' past the end, so callers can look ahead without a bounds check. A NUL in the text
    // looks the same, which is why AtEnd compares positions instead.
    char Peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }
    // A '\r' ends a line just when '\n' follows; alone it is refused in comments and strings as a
    // control character.
    bool AtLineEnd() const { return AtEnd() || Peek() == '\n' || (Peek() == '\r' && Peek(1) == '\n'); }

    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) ++at_;
    }
    void SkipComment() {
        if (Peek() != '#') return;
        while (!AtLineEnd()) {
            const auto c = static_cast<unsigned char>(Peek());
            if ((c < 0x20 && c != '\t') || c == 0x7F) Fail("a comment holds a control character");
            ++at_;
        }
    }
    bool SkipLineEnd() {
        // Steps over the '\r' of a "\r\n" pair, so that the pair counts as one line.
        if (Peek() == '\r' && Peek(1) == '\n') ++at_;
        if (Peek() != '\n') return false;
        ++at_;
        ++line_;
        return true;
    }
    // Blanks, comments and line ends, as between entries and array elements.
    void SkipBlanksAndLines() {
        for (;;) {
            SkipBlanks();
            SkipComment();
            if (!SkipLineEnd()) return;
        }
    }
    void EndOfLine() {
        SkipBlanks();
        SkipComment();
        // The end of the text also ends a line, so the last line needs no line end of its own.
        if (!AtEnd() && !SkipLineEnd()) Fail("the line goes on after its value; one setting to a line");
    }

    std::string ReadKey() {
        SkipBlanks();
        std::string key;
        if (Peek() == '"' || Peek() == '\'') {
            // A quoted key may be empty or hold dots and blanks; a bare one must have at least one
            // character.
            key = ReadString();
        } else {
            while (!AtEnd() && IsBareKeyCharacter(Peek())) key += text_[at_++];
            if (key.empty()) Fail("a key is missing here, or starts with a character a bare key cannot hold");
        }
        SkipBlanks();
        // Tested after the blanks because TOML lets them stand around the dot, as in a . b = "x".
        if (Peek() == '.') Fail("dotted keys such as " + Quoted(key + ".") + "... are not understood");
        return key;
    }

    TomlTable ReadHeader(const std::vector<TomlTable>& tables) {
        ++at_;
        if (Peek() == '[') Fail("arrays of tables ([[...]]) are not understood");
        TomlTable table;
        table.line = line_;
        table.name = ReadKey();
        if (Peek() != ']') Fail("the table header is not closed with ']'");
        ++at_;
        for (const TomlTable& earlier : tables) {
            if (earlier.line != 0 && earlier.name == table.name) Fail("table [" + table.name + "] is defined twice");
        }
        return table;
    }

    TomlEntry ReadEntry() {
        TomlEntry entry;
        entry.key = ReadKey();
        if (Peek() != '=') Fail("'=' is missing after the key " + Quoted(entry.key));
        ++at_;
        SkipBlanks();
        entry.value = ReadValue();
        return entry;
    }

    TomlValue ReadValue() {
        TomlValue value;
        // Taken before reading, since an array can end lines further down.
        value.line = line_;
        if (Peek() == '[') {
            value.isArray = true;
            ++at_;
            for (;;) {
                SkipBlanksAndLines();
                // Tested at the start of each round, so a comma before the ']' is accepted: ["a",]
                // holds one string. [,] is refused, as a comma starts no string.
                if (Peek() == ']') break;
                if (Peek() == '[') Fail("arrays of arrays are not understood" + kOnlyStrings);
                if (Peek() != '"' && Peek() != '\'')
                    Fail(WhatStandsHere() + " in an array is not understood" + kOnlyStrings);
                value.strings.push_back(ReadString());
                SkipBlanksAndLines();
                if (Peek() == ',') {
                    ++at_;
                } else if (Peek() != ']') {
                    Fail(AtEnd() ? "the array is not closed with ']'" : "',' or ']' is missing after an array element");
                }
            }
            ++at_;
            return value;
        }
        if (Peek() != '"' && Peek() != '\'') Fail(WhatStandsHere() + " is not understood" + kOnlyStrings);
        value.strings.push_back(ReadString());
        return value;
    }

    // Picks words for an error message from the first few characters; both callers fail with the
    // result, so it decides nothing about what is accepted. The line end is tested first, which
    // also covers the end of the text.
    std::string WhatStandsHere() const {
        const char c = Peek();
        if (AtLineEnd()) return "a missing value";
        if (c == '{') return "an inline table";
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || text_.substr(at_, 3) == "inf" ||
            text_.substr(at_, 3) == "nan")
            return "a number or a date";
        if (text_.substr(at_, 4) == "true" || text_.substr(at_, 5) == "false") return "a boolean";
        return "a bare word (strings need quotes)";
    }

    std::string ReadString() {
        const char quote = Peek();
        // Three quotes in a row open a multi-line string; two followed by something else are an
        // empty string and read on.
        if (Peek(1) == quote && Peek(2) == quote) Fail("multi-line strings are not understood");
        ++at_;
        std::string out;
        for (;;) {
            // Also true at the end of the text, so the read of text_[at_++] below stays in range.
            if (AtLineEnd()) Fail("the string is not closed on its line");
            const char c = text_[at_++];
            if (c == quote) return out;
            // Unsigned, so that the bytes of UTF-8 characters, 0x80 and up, do not compare as
            // below 0x20.
            const auto byte = static_cast<unsigned char>(c);
            if ((byte < 0x20 && c != '\t') || byte == 0x7F)
                Fail("a string holds a control character; write it as an escape");
            // In a literal string, in single quotes, a backslash stands for itself: 'C:\new' keeps
            // all its characters.
            if (c == '\\' && quote == '"') {
                ReadEscape(out);
            } else {
                out += c;
            }
        }
    }

    void ReadEscape(std::string& out) {
        // After a backslash that ends the text, '\0' leads to the default case, which fails.
        const char c = AtEnd() ? '\0' : text_[at_++];
        switch (c) {
            case 'b': out += '\b'; return;
            case 't': out += '\t'; return;
            case 'n': out += '\n'; return;
            case 'f': out += '\f'; return;
            case 'r': out += '\r'; return;
            case '"': out += '"'; return;
            case '\\': out += '\\'; return;
            case 'u':
            case 'U': {
                // Eight hex digits fill 32 bits exactly, so code cannot overflow before its range
                // is checked.
                const std::size_t digits = c == 'u' ? 4 : 8;
                std::uint32_t code = 0;
                for (std::size_t i = 0; i < digits; ++i) {
                    const char h = Peek();
                    const int value = h >= '0' && h <= '9'   ? h - '0'
                                      : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                      : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                             : -1;
                    if (value < 0) Fail(std::string("\\") + c + " needs " + std::to_string(digits) + " hex digits");
                    code = code * 16 + static_cast<std::uint32_t>(value);
                    ++at_;
                }
                if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                    Fail("an escape names no Unicode scalar value");
                AppendUtf8(out, code);
                return;
            }
            default:
                Fail(std::string("\\") + (c == '\0' ? std::string() : std::string(1, c)) +
                     " is no escape of a TOML string");
        }
    }

    // A view, not a copy: the text must outlive the reader. The tables hold strings of their own
    // and do not depend on it.
    std::string_view text_;
    std::size_t at_ = 0;
    std::uint32_t line_ = 1;
};

}  // namespace

std::vector<TomlTable> ParseTomlSubset(std::string_view text) {
    return TomlReader(text).Read();
}

}  // namespace vexmor::tool
