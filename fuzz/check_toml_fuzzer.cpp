// vexmor.toml's reader on arbitrary bytes: the TOML subset refuses with a
// TomlError on a line of the text, or reads tables that obey its rules (the
// top table first, no table or key twice, lines that only grow); what it
// reads, written out again as TOML, reads back the same; the same text with
// CR LF line ends reads the same, or fails on the same line. Then the same
// bytes as a configuration file, and its per-file patterns matched against
// a few profile paths, which must not crash or take long.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "vexmor/config/check_config.h"
#include "vexmor/config/check_toml.h"

namespace vexmor::fuzz {
namespace {

using tool::TomlTable;

std::uint32_t LineCount(std::string_view text) {
    return static_cast<std::uint32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// A basic string that reads back as `text`: escapes for what needs them.
std::string BasicString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string Written(const std::vector<TomlTable>& tables) {
    std::string out;
    for (const TomlTable& table : tables) {
        if (table.line != 0) out += "[" + BasicString(table.name) + "]\n";
        for (const tool::TomlEntry& entry : table.entries) {
            out += BasicString(entry.key) + " = ";
            if (!entry.value.isArray) {
                out += BasicString(entry.value.strings.front());
            } else {
                out += "[\n";
                for (const std::string& element : entry.value.strings) out += "  " + BasicString(element) + ",\n";
                out += "]";
            }
            out += '\n';
        }
    }
    return out;
}

bool SameTables(const std::vector<TomlTable>& a, const std::vector<TomlTable>& b, bool sameLines) {
    if (a.size() != b.size()) return false;
    for (std::size_t t = 0; t < a.size(); ++t) {
        if (a[t].name != b[t].name || a[t].entries.size() != b[t].entries.size()) return false;
        if (sameLines && a[t].line != b[t].line) return false;
        for (std::size_t e = 0; e < a[t].entries.size(); ++e) {
            const tool::TomlEntry& x = a[t].entries[e];
            const tool::TomlEntry& y = b[t].entries[e];
            if (x.key != y.key || x.value.isArray != y.value.isArray || x.value.strings != y.value.strings)
                return false;
            if (sameLines && x.value.line != y.value.line) return false;
        }
    }
    return true;
}

struct Outcome {
    std::vector<TomlTable> tables;
    bool failed = false;
    std::uint32_t line = 0;
    std::string message;
};

Outcome Read(std::string_view text) {
    Outcome outcome;
    try {
        outcome.tables = tool::ParseTomlSubset(text);
    } catch (const tool::TomlError& error) {
        outcome.failed = true;
        outcome.line = error.Line();
        outcome.message = error.what();
    }
    return outcome;
}

void CheckShape(const std::vector<TomlTable>& tables, std::uint32_t lines) {
    FUZZ_CHECK(!tables.empty() && tables.front().name.empty() && tables.front().line == 0, "no top table first");
    std::uint32_t last = 0;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const TomlTable& table = tables[t];
        if (t > 0) {
            FUZZ_CHECK(table.line > last && table.line <= lines, "table header on line %u after line %u", table.line,
                       last);
            last = table.line;
            for (std::size_t u = 1; u < t; ++u) FUZZ_CHECK(tables[u].name != table.name, "a table read twice");
        }
        for (std::size_t e = 0; e < table.entries.size(); ++e) {
            const tool::TomlEntry& entry = table.entries[e];
            FUZZ_CHECK(entry.value.line > last && entry.value.line <= lines, "a value on line %u after line %u",
                       entry.value.line, last);
            last = entry.value.line;
            FUZZ_CHECK(entry.value.isArray || entry.value.strings.size() == 1, "a string value of %zu strings",
                       entry.value.strings.size());
            for (std::size_t f = 0; f < e; ++f) FUZZ_CHECK(table.entries[f].key != entry.key, "a key read twice");
        }
    }
}

std::string WithCrLf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace
}  // namespace vexmor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexmor::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Outcome outcome = Read(text);
    const std::uint32_t lines = LineCount(text);
    if (outcome.failed) {
        FUZZ_CHECK(outcome.line >= 1 && outcome.line <= lines, "an error on line %u of %u", outcome.line, lines);
        FUZZ_CHECK(!outcome.message.empty(), "an error without words");
    } else {
        CheckShape(outcome.tables, lines);
        const std::string written = Written(outcome.tables);
        const Outcome again = Read(written);
        FUZZ_CHECK(!again.failed, "what was read, written out, fails on line %u: %s", again.line,
                   again.message.c_str());
        FUZZ_CHECK(SameTables(outcome.tables, again.tables, false), "what was read, written out, reads otherwise");
    }
    if (text.find('\r') == std::string_view::npos) {
        const Outcome crlf = Read(WithCrLf(text));
        FUZZ_CHECK(crlf.failed == outcome.failed && crlf.line == outcome.line, "CR LF line ends: %s on line %u, %s",
                   crlf.failed ? "fails" : "reads", crlf.line, outcome.failed ? "not so with LF" : "LF reads");
        FUZZ_CHECK(crlf.failed || SameTables(outcome.tables, crlf.tables, true), "CR LF line ends read otherwise");
    }

    // The configuration the file makes, and what its patterns leave out.
    static ScratchFile file;
    std::string read;
    const auto config = vexmor::tool::ReadCheckConfig(file.Write(text), read);
    FUZZ_CHECK(read == text, "the file read back %zu bytes of %zu", read.size(), text.size());
    if (const auto* problem = std::get_if<vexmor::tool::ConfigProblem>(&config)) {
        FUZZ_CHECK(problem->line <= lines, "a problem on line %u of %u", problem->line, lines);
        FUZZ_CHECK(!outcome.failed || problem->line == outcome.line, "the file fails on line %u, the text on %u",
                   problem->line, outcome.line);
    } else {
        FUZZ_CHECK(!outcome.failed, "the file reads where the text fails");
        const auto& checkConfig = std::get<vexmor::tool::CheckConfig>(config);
        const std::string folder = checkConfig.folder.string();
        for (const std::string& profile : {folder + "/profile.ini", folder + "/sub/dir/Profile.INI", std::string("-"),
                                           folder + "/../elsewhere.ini"}) {
            vexmor::tool::SelectionFor({}, &checkConfig, profile);
        }
    }
    return 0;
}
