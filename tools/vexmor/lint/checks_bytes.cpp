// Checks of the bytes on a line: a NUL byte, where the library ends a name or
// a value as a C string ends, and control characters in the texts hosts get,
// which they show as nothing or as garbage.
#include "vexmor/lint/linter.h"

#include "profile/reader/profile_rules.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool::lint {
namespace {

// C0 but the tab, and DEL: in a profile's own code page, whichever it is,
// these are no characters of a text.
bool IsControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

std::string NulAt(std::uint32_t column) {
    return "a NUL byte at column " + std::to_string(column);
}

}  // namespace

void ProfileLinter::CheckNulBytes() {
    const std::string_view text = image_.WholeText();
    // UTF-16 read as 8-bit text has a NUL on every line: one finding says it.
    if (text.find('\0') == std::string_view::npos || LooksLikeUtf16WithoutBom()) return;
    for (const ProfileSection& section : image_.Sections()) {
        if (Line(section) != 0) {
            // The name runs to the line's last ']', and is cut at a NUL before it.
            const RawLine line = RawLineAt(text, section.name.offset);
            const std::size_t nul = line.text.find('\0');
            if (nul != std::string_view::npos && nul < line.text.rfind(']')) {
                const std::uint32_t column = ColumnOf(line, line.start + static_cast<std::uint32_t>(nul));
                AddAt({line.start + static_cast<std::uint32_t>(nul), 1}, Rule::NulByte,
                      NulAt(column) + " ends the section name there: the library reads " + Bracketed(Name(section)));
            }
        }
        const model::SectionRole role = model_.RoleOf(section);
        if (role == model::SectionRole::Unread) continue;
        for (const ProfileEntry& entry : image_.Entries(section)) {
            if (IsComment(Name(entry))) continue;
            const RawLine line = RawLineAt(text, entry.name.offset);
            const std::size_t nul = line.text.find('\0');
            if (nul == std::string_view::npos) continue;
            const std::uint32_t column = ColumnOf(line, line.start + static_cast<std::uint32_t>(nul));
            const ProfileTextRange at{line.start + static_cast<std::uint32_t>(nul), 1};
            const std::size_t equals = line.text.find('=');
            if (equals == std::string_view::npos || nul < equals) {
                AddAt(at, Rule::NulByte,
                      NulAt(column) + " ends the key name there: the library reads " + Shown(Name(entry)));
            } else if (model_.ValueIsRead(section, entry)) {
                AddAt(at, Rule::NulByte,
                      std::string(Name(entry)) + ": " + NulAt(column) + " ends the value there: the library reads " +
                          Shown(image_.Value(entry)));
            }
        }
    }
}

void ProfileLinter::CheckControlCharacters() {
    for (const ProfileSection& section : image_.Sections()) {
        const model::SectionRole role = model_.RoleOf(section);
        if (role == model::SectionRole::Unread) continue;
        for (const ProfileEntry& entry : image_.Entries(section)) {
            const std::optional<ProfileTextRange> range = model_.HandedOut(section, entry);
            if (!range) continue;
            std::string_view handed = image_.Text(*range);
            // A read by key keeps the value's first kValueBytes; a web address is handed out whole.
            if (role != model::SectionRole::WebSites) handed = CutLikeReadString(handed);
            std::size_t first = std::string_view::npos;
            std::size_t count = 0;
            for (std::size_t i = 0; i < handed.size(); ++i) {
                if (!IsControlByte(handed[i])) continue;
                if (count++ == 0) first = i;
            }
            if (count == 0) continue;
            const RawLine line = RawLineAt(image_.WholeText(), entry.name.offset);
            const std::uint32_t column = ColumnOf(line, range->offset + static_cast<std::uint32_t>(first));
            const std::string what =
                role == model::SectionRole::WebSites ? "the web address" : std::string(Name(entry));
            AddAt({range->offset + static_cast<std::uint32_t>(first), 1}, Rule::ControlCharacter,
                  what + " holds the control character " + TerminalSafe(handed.substr(first, 1)) + " at column " +
                      std::to_string(column) + AndMore(count - 1) +
                      ": hosts get it as it stands, and show it as nothing or as garbage; remove it");
        }
    }
}

}  // namespace vexmor::tool::lint
