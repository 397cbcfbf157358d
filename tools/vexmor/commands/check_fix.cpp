#include "vexmor/commands/check_fix.h"

#include <iostream>
#include <memory>

#include "profile/reader/profile_image.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/commands/report_output.h"
#include "vexmor/commands/write_back_check.h"
#include "vexmor/config/check_paths.h"
#include "vexmor/config/files_read.h"
#include "vexmor/lint/profile_fix.h"
#include "vexmor/lint/profile_lint.h"
#include "vexmor/text/terminal_text.h"
#include "vexmor/text/unified_diff.h"

namespace vexmor::tool {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool StartsWithMark(std::string_view text) {
    return text.starts_with(kUtf8Mark) || text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

std::nullopt_t Refuse(const std::string& profile, const std::string& why) {
    std::cerr << "vexmor: " << (profile == "-" ? std::string("standard input") : TerminalSafe(profile)) << ": " << why
              << '\n';
    return std::nullopt;
}

}  // namespace

std::string WhyFixCannotWrite(const std::string& profile) {
    if (IsRegularProfile(profile)) return "";
    return profile == "-" ? "--fix cannot write back to standard input; --diff shows what it would change"
                          : "--fix replaces regular files only; --diff shows what it would change";
}

std::string WhyFixLeavesText(std::string_view fileBytes) {
    // The library reads UTF-16 as UTF-8; mends are made to that text, and
    // writing it back in UTF-16 could not keep every byte as it was.
    if (fileBytes.starts_with("\xFF\xFE") || fileBytes.starts_with("\xFE\xFF")) {
        return "is UTF-16: --fix leaves UTF-16 files as they are; save it as UTF-8 to have it mended";
    }
    const std::string_view text = fileBytes.substr(fileBytes.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0);
    if (StartsWithMark(text)) return "starts with two byte-order marks: remove one first";
    if (LooksLikeUtf16WithoutBom(text)) {
        return "looks like UTF-16 without a byte-order mark: save it as UTF-8 to have it mended";
    }
    return "";
}

std::optional<FixOutcome> FixProfileFile(const std::string& profile, const RuleSelection& selection,
                                         const FixMode& mode) {
    if (mode.write) {
        const std::string why = WhyFixCannotWrite(profile);
        if (!why.empty()) return Refuse(profile, why);
    }
    std::optional<ProfileBytes> bytes = ReadProfileFile(profile);
    if (!bytes) return std::nullopt;
    const std::string_view original = bytes->View();
    const std::string why = WhyFixLeavesText(original);
    if (!why.empty()) return Refuse(profile, why);
    const std::size_t markSize = original.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
    const std::string_view text = original.substr(markSize);

    FixedProfile fixed = FixProfileText(text, selection, mode.unsafe);
    FixOutcome outcome;
    outcome.changed = fixed.text != text;
    outcome.fixed = fixed.fixed;
    outcome.remaining = std::move(fixed.remaining);
    if (!mode.write) {
        // The file's own bytes, mark and all: patch finds its first line then.
        outcome.diff =
            UnifiedDiff(original, std::string(original.substr(0, markSize)) + fixed.text, profile, mode.color);
        return outcome;
    }
    if (!outcome.changed) return outcome;
    // A save in between would be lost: the file must still be what was mended.
    const std::optional<ProfileBytes> again = ReadProfileFile(profile);
    if (!again) return std::nullopt;
    if (again->View() != original)
        return Refuse(profile, "changed while it was being mended: nothing written; run again");
    if (const std::string why = WhyNotWriteBackFile(profile); !why.empty()) return Refuse(profile, why);
    if (!ReplaceFileWhole(profile, std::string(original.substr(0, markSize)) + fixed.text)) return std::nullopt;
    // The mended file is a new one: a report (-o) must spare it as it spared the old.
    NoteFileRead(profile, profile, "profile");
    return outcome;
}

}  // namespace vexmor::tool
