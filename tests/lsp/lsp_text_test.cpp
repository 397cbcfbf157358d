// The language server's own arithmetic: positions in UTF-16 and UTF-8 over
// lines ended three ways, the frames of the base protocol, where each
// finding's range starts and ends, semantic tokens and their deltas, and a
// lint asked to stop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "vexmor/lint/suppressions.h"
#include "vexmor/lsp/analysis.h"
#include "vexmor/lsp/features.h"
#include "vexmor/lsp/framing.h"
#include "vexmor/lsp/json_rpc.h"
#include "vexmor/lsp/text_positions.h"

namespace vexmor::tool::lsp {
namespace {

struct PositionCase {
    const char* text;
    Position position;
    PositionEncoding encoding;
    std::size_t offset;  // where it lands, clamped
};

TEST(LspPositions, OffsetsOfPositionsAreClampedToWholeCharacters) {
    const PositionCase cases[] = {
        {"ab\ncd", {1, 1}, PositionEncoding::Utf16, 4},
        {"ab\r\ncd", {1, 0}, PositionEncoding::Utf16, 4},
        {"ab\rcd", {1, 2}, PositionEncoding::Utf16, 5},
        {"ab\r\ncd", {0, 9}, PositionEncoding::Utf16, 2},  // past the line's end: before its CR LF
        {"ab\ncd", {7, 3}, PositionEncoding::Utf16, 5},    // past the last line: the end
        {"a\xC3\xA9z", {0, 2}, PositionEncoding::Utf16, 3},
        {"a\xC3\xA9z", {0, 2}, PositionEncoding::Utf8, 1},  // inside é: its start
        {"a\xC3\xA9z", {0, 3}, PositionEncoding::Utf8, 3},
        {"a\xF0\x9F\x98\x80z", {0, 2}, PositionEncoding::Utf16, 1},  // between a surrogate pair
        {"a\xF0\x9F\x98\x80z", {0, 3}, PositionEncoding::Utf16, 5},
        {"a\xFFz", {0, 2}, PositionEncoding::Utf16, 2},  // a byte that is no UTF-8 counts one
        {"", {0, 4}, PositionEncoding::Utf16, 0},
        {"x\n", {1, 0}, PositionEncoding::Utf16, 2},
    };
    for (const PositionCase& c : cases) {
        const LineIndex lines(c.text);
        EXPECT_EQ(OffsetOf(c.text, lines, c.position, c.encoding), c.offset)
            << c.text << " at " << c.position.line << ':' << c.position.character;
    }
}

TEST(LspPositions, PositionsOfOffsetsCountCodeUnits) {
    const std::string text = "[a]\r\nb\xF0\x9F\x98\x80=\xC3\xA9\rend";
    const LineIndex lines(text);
    const struct {
        std::size_t offset;
        Position utf16;
        Position utf8;
    } cases[] = {
        {0, {0, 0}, {0, 0}}, {3, {0, 3}, {0, 3}},  {4, {0, 3}, {0, 3}},  // inside CR LF: the line's end
        {5, {1, 0}, {1, 0}}, {10, {1, 3}, {1, 5}}, {13, {1, 5}, {1, 8}}, {14, {2, 0}, {2, 0}}, {99, {2, 3}, {2, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PositionOf(text, lines, c.offset, PositionEncoding::Utf16), c.utf16) << c.offset;
        EXPECT_EQ(PositionOf(text, lines, c.offset, PositionEncoding::Utf8), c.utf8) << c.offset;
    }
}

// Frames read from a pipe, as a client writes them.
std::vector<Frame> FramesOf(const std::string& bytes) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    EXPECT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fds[1]);
    FrameReader reader(fds[0]);
    std::vector<Frame> frames;
    for (Frame frame = reader.Next(); frame.kind != Frame::Kind::End; frame = reader.Next()) frames.push_back(frame);
    ::close(fds[0]);
    return frames;
}

TEST(LspFraming, EachBadHeaderIsOneErrorAndTheNextMessageIsRead) {
    const struct {
        std::string bytes;
        std::vector<Frame::Kind> kinds;
    } cases[] = {
        {"Content-Length: 2\r\n\r\n{}Content-Type: x\r\ncontent-length:3\r\n\r\n[1]",
         {Frame::Kind::Message, Frame::Kind::Message}},
        {"Content-Type: x\r\n\r\n{}Content-Length: 2\r\n\r\n{}", {Frame::Kind::BadHeader, Frame::Kind::Message}},
        {"Content-Length: x\r\n\r\n{}Content-Length: 2\r\n\r\n{}", {Frame::Kind::BadHeader, Frame::Kind::Message}},
        {"Content-Length: 99999999999\r\n\r\n{}", {Frame::Kind::TooLarge}},
        {"garbage\r\nmore garbage\r\n\r\nContent-Length: 2\r\n\r\n{}", {Frame::Kind::BadHeader, Frame::Kind::Message}},
        {"Content-Length: 10\r\n\r\n{}", {}},  // the input ends inside the body
        {"Content-Length: 2\n\n{}Content-Length: 2\r\n\r\n{}", {Frame::Kind::BadHeader, Frame::Kind::Message}},
        {"Content-Length: 2\r\n\n{}Content-Length: 2\r\n\r\n{}", {Frame::Kind::BadHeader, Frame::Kind::Message}},
        // One block with LF line ends is one error, not one per line.
        {"Content-Type: x\nContent-Length: 2\n\n{}Content-Length: 2\r\n\r\n{}",
         {Frame::Kind::BadHeader, Frame::Kind::Message}},
        {"\r\n\nContent-Length: 2\r\n\r\n{}", {Frame::Kind::Message}},  // blank lines between messages
    };
    for (const auto& c : cases) {
        std::vector<Frame::Kind> kinds;
        for (const Frame& frame : FramesOf(c.bytes)) kinds.push_back(frame.kind);
        EXPECT_EQ(kinds, c.kinds) << c.bytes;
    }
    EXPECT_EQ(FramesOf("Content-Type: x\r\ncontent-length:3\r\n\r\n[1]").front().body, "[1]");
}

// A client that sends one bad frame and waits for the answer before it sends
// more: the reader must see the frame as whole without more bytes (else the
// server would stall), and then read the good frame sent after it.
TEST(LspFraming, ABadFrameAloneIsAnsweredWithoutWaitingForMore) {
    const char* const cases[] = {
        "Content-Length: 2\n\n{}",     "Content-Length: 2\r\n\n{}", "Content-Length: 2\n\r\n{}",
        "Content-Type: x\r\n\r\n",     "Content-Type: x\n\n",       "hello\r\n\r\n",
        "Content-Length: two\r\n\r\n",
    };
    const std::string good = "Content-Length: 7\r\n\r\n{\"a\":1}";
    for (const char* bad : cases) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        FrameReader reader(fds[0]);
        for (int round = 0; round < 2; ++round) {
            const std::string bytes = bad;
            ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
            ASSERT_TRUE(reader.HasMoreWaiting()) << bad << " (round " << round << ")";
            EXPECT_EQ(reader.Next().kind, Frame::Kind::BadHeader) << bad;
            EXPECT_FALSE(reader.HasMoreWaiting()) << bad;
            ASSERT_EQ(::write(fds[1], good.data(), good.size()), static_cast<ssize_t>(good.size()));
            ASSERT_TRUE(reader.HasMoreWaiting()) << bad;
            const Frame next = reader.Next();
            EXPECT_EQ(next.kind, Frame::Kind::Message) << bad;
            EXPECT_EQ(next.body, "{\"a\":1}") << bad;
        }
        ::close(fds[1]);
        EXPECT_EQ(reader.Next().kind, Frame::Kind::End) << bad;
        ::close(fds[0]);
    }
}

std::vector<std::string> Bodies(const std::vector<Frame>& frames) {
    std::vector<std::string> bodies;
    for (const Frame& frame : frames) {
        if (frame.kind == Frame::Kind::Message) bodies.push_back(frame.body);
    }
    return bodies;
}

// The messages read from bytes that come in two writes, the reader asked
// after each whether a frame is waiting, as the server asks it.
std::vector<std::string> BodiesInTwoWrites(const std::string& bytes, std::size_t split) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    FrameReader reader(fds[0]);
    std::vector<Frame> frames;
    for (const std::string& part : {bytes.substr(0, split), bytes.substr(split)}) {
        EXPECT_EQ(::write(fds[1], part.data(), part.size()), static_cast<ssize_t>(part.size()));
        while (reader.HasMoreWaiting()) frames.push_back(reader.Next());
    }
    ::close(fds[1]);
    for (Frame frame = reader.Next(); frame.kind != Frame::Kind::End; frame = reader.Next()) frames.push_back(frame);
    ::close(fds[0]);
    return Bodies(frames);
}

TEST(LspFraming, HowTheBytesArriveChangesNoMessage) {
    const char* const cases[] = {
        " \n\n:\nContent-Length: 1\r\n\r\n\"",  // a blank line in the noise ahead of a header line
        "garbage\n\nX: y\r\nContent-Length: 2\r\n\r\n{}",
        "Content-Type: x\r\n\r\n{}Content-Length: 2\r\n\r\n{}",
        "Content-Length: 2\n\n{}Content-Length: 2\r\n\r\n{}",
        "A: b\r\n\r\nC: d\r\n\r\nContent-Length: 2\r\n\r\n{}Content-Length: 3\r\n\r\n[1]",
        "\r\n\r\nContent-Length: 2\r\n\r\n{}\r\nContent-Length: 3\r\n\r\n[1]",
    };
    for (const std::string bytes : cases) {
        const std::vector<std::string> atOnce = Bodies(FramesOf(bytes));
        for (std::size_t split = 0; split <= bytes.size(); ++split) {
            EXPECT_EQ(BodiesInTwoWrites(bytes, split), atOnce) << bytes << " split at " << split;
        }
    }
}

// A body that comes in pieces is waited for, not taken as a frame early.
TEST(LspFraming, APartialFrameIsNotWaiting) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    FrameReader reader(fds[0]);
    const std::string pieces[] = {"Content-Len", "gth: 7\r\n", "\r\n{\"a\"", ":1}"};
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        ASSERT_EQ(::write(fds[1], pieces[i].data(), pieces[i].size()), static_cast<ssize_t>(pieces[i].size()));
        EXPECT_EQ(reader.HasMoreWaiting(), i + 1 == std::size(pieces)) << i;
    }
    EXPECT_EQ(reader.Next().body, "{\"a\":1}");
    ::close(fds[1]);
    ::close(fds[0]);
}

// The text a diagnostic's range covers, on its one line.
std::string Covered(const std::string& text, const Json& range) {
    const LineIndex lines(text);
    const auto at = [&](const Json& position) {
        return OffsetOf(text, lines, Position{position["line"], position["character"]}, PositionEncoding::Utf16);
    };
    return text.substr(at(range["start"]), at(range["end"]) - at(range["start"]));
}

// Diagnostics write their texts without a JSON tree: the same bytes as the
// tree's dump, whichever path a text takes.
TEST(LspJson, AppendedStringsAreWhatTheDumpWrites) {
    const std::vector<std::string> texts = {
        "",          "Country=1080 is unknown",   "a \"quoted\" value", "back\\slash",
        "tab\there", std::string("nul\0byte", 8), "\x7f delete",        "Gr\xc3\xbc\xc3\x9f Gott",
        "cut \xc3",  "\xe2\x80\xae reversed",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::string appended = "[";
        AppendJsonString(appended, text);
        EXPECT_EQ(appended, "[" + MessageText(Json(text)));
    }
}

TEST(LspDiagnostics, RangesCoverTheKeyValueEntryOrHeaderNamed) {
    const std::string text =
        "[Offices]\r\nBerlin=\r\nParis=\r\n[OfficeBerlin]\r\nOffice=Ex\xC3\xA9mple GmbH   \r\nCountry=1080abc\r\n"
        "RegistrationLocalCountries=1080| 01014 |2\r\nRegistrationLocalPhonNumber=030 5550 181\r\n"
        "RegistrationLocalModemFree=yes\r\n[OfficeLondon\r\n";
    Analysis analysis(text, 1, PositionEncoding::Utf16);
    analysis.Lint();
    const struct {
        const char* code;
        std::uint32_t line;  // 0-based
        const char* covered;
    } expected[] = {
        {"missing-office-section", 2, "Paris"},
        {"trailing-blanks", 4, "   "},
        {"country-read-as", 5, "1080abc"},
        {"unknown-country-entry", 6, "01014"},
        {"unknown-country-entry", 6, "2"},
        {"unknown-key", 7, "RegistrationLocalPhonNumber"},
        {"free-value", 8, "yes"},
        {"not-a-header", 9, "[OfficeLondon"},
    };
    // The diagnostics as the server sends them, written without a tree.
    const Json diagnostics =
        Json::parse(PublishDiagnosticsText("file:///profile.ini", &analysis))["params"]["diagnostics"];
    for (const auto& want : expected) {
        bool found = false;
        for (const Json& diagnostic : diagnostics) {
            if (diagnostic["code"] != want.code || diagnostic["range"]["start"]["line"] != want.line) continue;
            if (Covered(text, diagnostic["range"]) == want.covered) found = true;
        }
        EXPECT_TRUE(found) << want.code << " on line " << want.line << " covering \"" << want.covered << "\" in "
                           << diagnostics.dump(1);
    }
}

// The semantic tokens of `text` as (covered text, type) pairs, read back from
// the protocol's numbers the way a client reads them.
std::vector<std::pair<std::string, SemanticTokenType>> DecodedTokens(const std::string& text,
                                                                     PositionEncoding encoding) {
    const Analysis analysis(text, 1, encoding);
    const std::vector<std::uint32_t> data = EncodeSemanticTokens(analysis, SemanticTokensOf(analysis.Model()));
    const LineIndex lines(text);
    std::vector<std::pair<std::string, SemanticTokenType>> tokens;
    EXPECT_EQ(data.size() % 5, 0u);
    Position at;
    for (std::size_t i = 0; i + 5 <= data.size(); i += 5) {
        at.character = data[i] == 0 ? at.character + data[i + 1] : data[i + 1];
        at.line += data[i];
        const std::size_t begin = OffsetOf(text, lines, at, encoding);
        const std::size_t end = OffsetOf(text, lines, Position{at.line, at.character + data[i + 2]}, encoding);
        EXPECT_EQ(data[i + 4], 0u) << "no modifiers";
        tokens.emplace_back(text.substr(begin, end - begin), static_cast<SemanticTokenType>(data[i + 3]));
    }
    return tokens;
}

TEST(LspSemanticTokens, TokensAreWhatTheLibraryReadsInEitherEncoding) {
    using enum SemanticTokenType;
    // A byte-order mark and characters of two, three and four bytes before
    // tokens on their lines; a repeated key, a comment and a second section
    // of a name, which the library does not read; a list's entries past the
    // 259 bytes a read keeps.
    const std::string text =
        "\xEF\xBB\xBF[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Ex\xC3\xA9mple GmbH\nCountry=1080\n"
        "RegistrationLocalCountries=1080| 01014 |0|12345\n"
        "RegistrationLocalPhoneNumber=\"\xE2\x82\xAC 030 5550 181\"\n"
        "RegistrationLocalPhoneNumber=030 5550 999\n"
        "RegistrationLocalPhonNumber=030 5550 182\n"
        ";RegistrationLocalFaxNumber=030\n"
        "RegistrationLocalMailAddress=\xF0\x9F\x98\x80 Ex|@Department@|@@|a@b|@Floor@\n"
        "\n[OfficeBerlin]\nCountry=1220\n"
        "[WebSites]\nhttps://www.example.de/=1080|1014\n"
        "https://www.example.com/=" +
        std::string(256, 'x') + "|1080\n[Unread]\nCountry=1080\n";
    const std::vector<std::pair<std::string, SemanticTokenType>> expected = {
        {"Offices", Section},
        {"OfficeBerlin", Section},
        {"Office", Key},
        {"Country", Key},
        {"RegistrationLocalCountries", Key},
        {"1080", Country},
        {"0", Country},
        {"RegistrationLocalPhoneNumber", Key},
        {"\xE2\x82\xAC 030 5550 181", Number},
        {"RegistrationLocalPhonNumber", UnknownKey},
        {"RegistrationLocalMailAddress", Key},
        {"@Department@", Placeholder},
        {"@Floor@", Placeholder},
        {"OfficeBerlin", Section},
        {"WebSites", Section},
        {"1080", Country},
        {"1014", Country},
        {"Unread", Section},
    };
    for (const PositionEncoding encoding : {PositionEncoding::Utf16, PositionEncoding::Utf8}) {
        SCOPED_TRACE(encoding == PositionEncoding::Utf8 ? "UTF-8" : "UTF-16");
        EXPECT_EQ(DecodedTokens(text, encoding), expected);
    }
}

// Applies a delta's edit to the numbers it was made from.
std::vector<std::uint32_t> Applied(std::vector<std::uint32_t> before, const SemanticTokensEdit& edit) {
    const auto start = before.begin() + edit.start;
    before.erase(start, start + edit.deleteCount);
    before.insert(before.begin() + edit.start, edit.data.begin(), edit.data.end());
    return before;
}

TEST(LspSemanticTokens, ADeltaMakesTheTokensSentIntoTheNewOnes) {
    const std::vector<std::uint32_t> a = {0, 1, 7, 0, 0}, b = {1, 0, 6, 1, 0}, c = {0, 7, 4, 3, 0}, d = {2, 0, 9, 0, 0};
    const auto join = [](std::initializer_list<std::vector<std::uint32_t>> parts) {
        std::vector<std::uint32_t> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const struct {
        const char* what;
        std::vector<std::uint32_t> before;
        std::vector<std::uint32_t> after;
        std::size_t editedNumbers;  // at most, inserted and deleted together
    } cases[] = {
        {"one inserted in the middle", join({a, b, d}), join({a, b, c, d}), 5},
        {"one removed at the start", join({a, b, c}), join({b, c}), 5},
        {"the last changed", join({a, b, c}), join({a, b, d}), 10},
        {"a repeat inserted among repeats", join({a, a, a}), join({a, a, a, a}), 5},
        {"all changed", join({a, b}), join({c, d, c}), 25},
        {"none before", {}, join({a, b}), 10},
        {"none after", join({a, b}), {}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SemanticTokensEdit> edit = SemanticTokensDelta(c.before, c.after);
        ASSERT_TRUE(edit.has_value());
        EXPECT_EQ(Applied(c.before, *edit), c.after);
        EXPECT_EQ(edit->start % 5, 0u);
        EXPECT_LE(edit->deleteCount + edit->data.size(), c.editedNumbers);
    }
    EXPECT_FALSE(SemanticTokensDelta(join({a, b}), join({a, b})).has_value()) << "no edit for the same tokens";

    // A line added to a real profile: a small edit, and the same as a new full request.
    const std::string before =
        "[Offices]\nBerlin=\n\n[OfficeBerlin]\nCountry=1080\nRegistrationLocalCountries=1080\n"
        "RegistrationLocalPhoneNumber=030 5550 181\n[WebSites]\nhttps://x/=1014|1080\n";
    std::string after = before;
    after.insert(after.find("RegistrationLocalPhone"), "SupportLocalCountries=1220|1014\n");
    const Analysis old(before, 1, PositionEncoding::Utf16);
    const Analysis changed(after, 2, PositionEncoding::Utf16);
    const std::vector<std::uint32_t> sent = EncodeSemanticTokens(old, SemanticTokensOf(old.Model()));
    const std::vector<std::uint32_t> full = EncodeSemanticTokens(changed, SemanticTokensOf(changed.Model()));
    const std::optional<SemanticTokensEdit> edit = SemanticTokensDelta(sent, full);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(Applied(sent, *edit), full);
    EXPECT_LE(edit->deleteCount + edit->data.size(), 25u) << "three tokens added, the next one moved";
}

struct OutlineCase {
    const char* name;
    const char* text;
    std::vector<std::string> symbols;  // "Section" and "Section > key", in the outline's order
};

std::vector<std::string> Outline(const Json& symbols, const std::string& parent = "") {
    std::vector<std::string> names;
    for (const Json& symbol : symbols) {
        const std::string name = parent + symbol["name"].get<std::string>();
        names.push_back(name);
        if (symbol.contains("children")) {
            for (std::string& child : Outline(symbol["children"], name + " > ")) names.push_back(std::move(child));
        }
    }
    return names;
}

// The outline lists what the library reads: sections and their keys, never
// a comment line, wherever it stands.
TEST(LspOutline, ListsSectionsAndKeysButNoComments) {
    const std::vector<OutlineCase> cases = {
        {"comments before the first section, in a section, indented, and a commented-out key",
         "; a profile\nLoose=1\n[Offices]\n; the offices\nA=\n  ;indented\n[OfficeA]\nOffice=A\n;Country=1080\n",
         {"Loose", "Offices", "Offices > A", "OfficeA", "OfficeA > Office"}},
        {"'#' starts no comment for the library: its line is a key",
         "[SalesInformation]\n#TaxRates=x\nTaxRates=y\n",
         {"SalesInformation", "SalesInformation > #TaxRates", "SalesInformation > TaxRates"}},
        {"a line without '=' is a key the library finds by its name",
         "[OfficeA]\nCountry\n; Country=1080\n",
         {"OfficeA", "OfficeA > Country"}},
        {"a section of comments alone has no children", "[Offices]\n;A=\n", {"Offices"}},
    };
    for (const OutlineCase& outlineCase : cases) {
        const Analysis analysis(outlineCase.text, 1, PositionEncoding::Utf16);
        EXPECT_EQ(Outline(DocumentSymbols(analysis)), outlineCase.symbols) << outlineCase.name;
    }
}

TEST(LspAnalysis, ALintAskedToStopIsNoLint) {
    const std::string text =
        "[Offices]\nBerlin=\nParis=\n\n[OfficeBerlin]\nCountry=1080\nRegistrationLocalPhonNumber=1\n";
    Analysis whole(text, 1, PositionEncoding::Utf16);
    ASSERT_TRUE(whole.Lint());
    ASSERT_FALSE(whole.Findings().empty());

    Analysis stopped(text, 1, PositionEncoding::Utf16);
    std::atomic<bool> stop{true};
    // The linter itself runs no rule once asked to stop.
    EXPECT_TRUE(LintProfile(stopped.Model(), &stop).empty());
    EXPECT_TRUE(CheckProfile(stopped.Model(), RuleSelection(), &stop).empty());
    EXPECT_FALSE(stopped.Lint(RuleSelection(), &stop));
    EXPECT_FALSE(stopped.Linted()) << "no partial findings kept";
    stop = false;
    EXPECT_TRUE(stopped.Lint(RuleSelection(), &stop));
    ASSERT_EQ(stopped.Findings().size(), whole.Findings().size());
    for (std::size_t i = 0; i < whole.Findings().size(); ++i) {
        EXPECT_EQ(stopped.Findings()[i].code, whole.Findings()[i].code);
        EXPECT_EQ(stopped.Findings()[i].message, whole.Findings()[i].message);
    }
}

}  // namespace
}  // namespace vexmor::tool::lsp
