// control-character: a text that hosts get holds a control character, which they show as nothing or as garbage.
#include <optional>

#include "vexmor/lint/linter.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// C0 but the tab, and DEL: in a profile's own code page, whichever it is,
// these are no characters of a text.
bool IsControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

void Check(ProfileLinter& lint) {
    const ProfileImage& image = lint.Image();
    for (const ProfileSection* checked : lint.Sections()) {
        const ProfileSection& section = *checked;
        const model::SectionRole role = lint.Model().RoleOf(section);
        if (role == model::SectionRole::Unread) continue;
        for (const ProfileEntry* read : lint.Model().ReadEntries(section)) {
            const ProfileEntry& entry = *read;
            const std::optional<ProfileTextRange> range = lint.Model().HandedOut(section, entry);
            if (!range) continue;
            std::string_view handed = image.Text(*range);
            // A read by key keeps the value's first kValueBytes; a web address is handed out whole.
            if (role != model::SectionRole::WebSites) handed = CutLikeReadString(handed);
            std::size_t first = std::string_view::npos;
            std::size_t count = 0;
            for (std::size_t i = 0; i < handed.size(); ++i) {
                if (!IsControlByte(handed[i])) continue;
                if (count++ == 0) first = i;
            }
            if (count == 0) continue;
            const std::uint32_t at = range->offset + static_cast<std::uint32_t>(first);
            const std::uint32_t column = ColumnOf(RawLineAt(image.WholeText(), entry.name.offset), at);
            const std::string what =
                role == model::SectionRole::WebSites ? "the web address" : std::string(lint.Name(entry));
            lint.AddAt({at, 1}, Rule::ControlCharacter,
                       what + " holds the control character " + TerminalSafe(handed.substr(first, 1)) + " at column " +
                           std::to_string(column) + AndMore(count - 1) +
                           ": hosts get it as it stands, and show it as nothing or as garbage; remove it");
        }
    }
}

}  // namespace

extern const RuleDefinition kControlCharacterRule{
    Documented(
        {.rule = Rule::ControlCharacter,
         .code = "control-character",
         .severity = Severity::Warning,
         .summary = "A text that hosts get holds a control character, which they show as nothing or as garbage.",
         .help = "Remove the control character.",
         .why = "Hosts get an office's name, numbers and addresses, the web addresses and the tax text as they "
                "stand. A control character in one (an escape, a bell, DEL; a tab is fine) shows as nothing or as a "
                "box, or acts on a terminal; such characters most often come with copy and paste.",
         .bad = "[SalesInformation]\nTaxRates=\x1b[1mPrices include VAT.\x1b[0m\n",
         .good = "[SalesInformation]\nTaxRates=Prices include VAT.\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
