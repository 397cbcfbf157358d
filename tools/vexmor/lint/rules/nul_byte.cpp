// nul-byte: a NUL byte ends a section name, a key name or a value where it stands.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Opens each of the three messages below, which then say whether the NUL cut a section name, a key
// name or a value.
std::string NulAt(std::uint32_t column) {
    return "a NUL byte at column " + std::to_string(column);
}

// Finds NULs in the raw lines of the file, since the names and values the library reads already
// end before them, and then shows what is left. It first settles whether the file holds a NUL
// worth reporting, then takes each section's header, then its keys.
void Check(ProfileLinter& lint) {
    const ProfileImage& image = lint.Image();
    const std::string_view text = image.WholeText();
    // UTF-16 read as 8-bit text has a NUL on every line: one finding says it.
    if (text.find('\0') == std::string_view::npos || lint.LooksLikeUtf16WithoutBom()) return;
    for (const ProfileSection* checked : lint.Sections()) {
        const ProfileSection& section = *checked;
        // A section whose line is 0 skips the header check, but its keys are still looked at
        // below.
        if (lint.Line(section) != 0) {
            // The name runs to the line's last ']', and is cut at a NUL before it.
            const RawLine line = RawLineAt(text, section.name.offset);
            const std::size_t nul = line.text.find('\0');
            // In "[Off\0ices]" the NUL is at 4 and the last ']' at 9, so the name is cut. A NUL
            // after the last ']' is outside the name and is not reported.
            if (nul != std::string_view::npos && nul < line.text.rfind(']')) {
                const std::uint32_t at = line.start + static_cast<std::uint32_t>(nul);
                lint.AddAt({at, 1}, Rule::NulByte,
                           NulAt(ColumnOf(line, at)) + " ends the section name there: the library reads " +
                               Bracketed(lint.Name(section)));
            }
        }
        // This test comes after the header check on purpose of order: a section that is not read
        // still gets the finding about its cut name, and only its keys are passed over.
        if (!lint.IsRead(section)) continue;
        for (const ProfileEntry& entry : image.Entries(section)) {
            if (IsComment(lint.Name(entry))) continue;
            const RawLine line = RawLineAt(text, entry.name.offset);
            // Only the first NUL of a line counts, so a line gets one finding at most, and a NUL
            // in the key name hides a later one in the value.
            const std::size_t nul = line.text.find('\0');
            if (nul == std::string_view::npos) continue;
            const std::uint32_t at = line.start + static_cast<std::uint32_t>(nul);
            const std::uint32_t column = ColumnOf(line, at);
            const std::size_t equals = line.text.find('=');
            // Without a '=' the whole line is a key name. In the bad example below, the '=' is at
            // 8 and the NUL at 23, so that one falls in the value.
            if (equals == std::string_view::npos || nul < equals) {
                lint.AddAt({at, 1}, Rule::NulByte,
                           NulAt(column) + " ends the key name there: the library reads " + Shown(lint.Name(entry)));
            } else if (lint.Model().ValueIsRead(section, entry)) {
                // Reached only when the library reads this value: a NUL in a value that nothing
                // reads is left unreported, while one in a key name is reported either way.
                lint.AddAt({at, 1}, Rule::NulByte,
                           std::string(lint.Name(entry)) + ": " + NulAt(column) +
                               " ends the value there: the library reads " + Shown(image.Value(entry)));
            }
        }
    }
}

}  // namespace

extern const RuleDefinition kNulByteRule{
    // The bad example holds a real NUL, at which a plain C string would end, hence Bytes. The
    // blank after \0 also ends the octal escape.
    Documented({.rule = Rule::NulByte,
                .code = "nul-byte",
                .severity = Severity::Warning,
                .summary = "A NUL byte ends a section name, a key name or a value where it stands.",
                .help = "Remove the NUL byte, and check the encoding the file was saved in.",
                .why =
                    "Names and values are handed on as C strings, which end at a NUL byte, so the library reads a name "
                    "or a value only up to its first one. A NUL byte in a text file most often means that it was saved "
                    "in another encoding, or damaged.",
                .bad = Bytes("[SalesInformation]\nTaxRates=Prices include\0 VAT.\n"),
                .good = "[SalesInformation]\nTaxRates=Prices include VAT.\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
