#include "vexmor/commands/check_fix.h"

#include <sys/stat.h>

#include <iostream>
#include <memory>

#include "profile/reader/profile_image.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/commands/report_output.h"
#include "vexmor/commands/write_back.h"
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

std::optional<FixOutcome> FixProfileFile(const std::string& profile, const RuleSelection& selection,
                                         const FixMode& mode) {
    if (mode.write && !IsRegularProfile(profile)) {
        return Refuse(profile, profile == "-" ? "--fix cannot write back to standard input; --diff shows what it "
                                                "would change"
                                              : "--fix replaces regular files only; --diff shows what it would change");
    }
    std::optional<ProfileBytes> bytes = ReadProfileFile(profile);
    if (!bytes) return std::nullopt;
    const std::string_view original = bytes->View();
    // The library reads UTF-16 as UTF-8; mends are made to that text, and
    // writing it back in UTF-16 could not keep every byte as it was.
    if (original.starts_with("\xFF\xFE") || original.starts_with("\xFE\xFF")) {
        return Refuse(profile, "is UTF-16: --fix leaves UTF-16 files as they are; save it as UTF-8 to have it mended");
    }
    const std::size_t markSize = original.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
    const std::string_view text = original.substr(markSize);
    if (StartsWithMark(text)) return Refuse(profile, "starts with two byte-order marks: remove one first");
    if (LooksLikeUtf16WithoutBom(text)) {
        return Refuse(profile, "looks like UTF-16 without a byte-order mark: save it as UTF-8 to have it mended");
    }

    FixedProfile fixed = FixProfileText(text, selection, mode.unsafe);
    FixOutcome outcome;
    outcome.changed = fixed.text != text;
    outcome.fixed = fixed.fixed;
    outcome.remaining = std::move(fixed.remaining);
    if (!mode.write) {
        outcome.diff = UnifiedDiff(text, fixed.text, profile, mode.color);
        return outcome;
    }
    if (!outcome.changed) return outcome;
    // A save in between would be lost: the file must still be what was mended.
    const std::optional<ProfileBytes> again = ReadProfileFile(profile);
    if (!again) return std::nullopt;
    if (again->View() != original)
        return Refuse(profile, "changed while it was being mended: nothing written; run again");
    struct stat status {};
    if (stat(profile.c_str(), &status) == 0) {
        const std::string why = WhyNotWriteBack(status, CurrentWriter());
        if (!why.empty()) return Refuse(profile, why);
    }
    if (!ReplaceFileWhole(profile, std::string(original.substr(0, markSize)) + fixed.text)) return std::nullopt;
    // The mended file is a new one: a report (-o) must spare it as it spared the old.
    NoteFileRead(profile, profile, "profile");
    return outcome;
}

}  // namespace vexmor::tool
