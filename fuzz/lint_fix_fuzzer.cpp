// vexmor check and --fix on arbitrary profile text, taken as --fix takes a
// file (a UTF-8 byte-order mark dropped, UTF-16 left alone). Every rule is
// on. What must hold:
// - fixing what was fixed changes nothing, with the safe mends and with the
//   unsafe ones too: --fix run twice is --fix run once;
// - the safe mends change no answer: the library's answers for every
//   country, asked on a fresh parse of each text and compared as vexmor diff
//   compares them (contacts with their offices, toll-free flags and dial
//   prefixes, the web site, the tax text), show no change;
// - the mended text's findings made with the section memo of the original's
//   (as the language server lints an edited document) are the findings made
//   afresh.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "profile/reader/profile_image.h"
#include "vexmor/lint/profile_fix.h"
#include "vexmor/lint/profile_lint.h"
#include "vexmor/lint/section_memo.h"
#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/matrix/profile_diff.h"
#include "vexmor/model/profile_model.h"

namespace vexmor::fuzz {
namespace {

using tool::ContactMatrix;
using tool::Finding;

ContactMatrix AnswersOf(std::string_view text) {
    return tool::BuildContactMatrix("", std::make_shared<const ProfileImage>(ProfileImage::FromBytes(text)));
}

// What vexmor diff says the safe mends change for customers: the first
// change's title, or "" when there is none.
std::string FirstChange(std::string_view before, std::string_view after) {
    const std::vector<tool::ProfileChange> changes = tool::CompareMatrices(AnswersOf(before), AnswersOf(after));
    return changes.empty() ? "" : tool::ChangeTitle(changes.front());
}

bool SameFindings(const std::vector<Finding>& a, const std::vector<Finding>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Finding& x = a[i];
        const Finding& y = b[i];
        if (x.code != y.code || x.line != y.line || x.column != y.column || x.endColumn != y.endColumn ||
            x.message != y.message || x.severity != y.severity || x.countries != y.countries ||
            x.range.offset != y.range.offset || x.range.length != y.range.length || x.fix.size() != y.fix.size()) {
            return false;
        }
        for (std::size_t e = 0; e < x.fix.size(); ++e) {
            if (x.fix[e].offset != y.fix[e].offset || x.fix[e].length != y.fix[e].length ||
                x.fix[e].text != y.fix[e].text) {
                return false;
            }
        }
    }
    return true;
}

void CheckFixedOnce(std::string_view text, bool unsafe) {
    const tool::RuleSelection every;
    const tool::FixedProfile once = tool::FixProfileText(text, every, unsafe);
    FUZZ_CHECK(once.fixed > 0 || once.text == text, "a text changed with nothing mended");
    if (once.text != text) {
        const tool::FixedProfile twice = tool::FixProfileText(once.text, every, unsafe);
        FUZZ_CHECK(twice.text == once.text, "%s fixes of the fixed text change it again (%zu more mended)",
                   unsafe ? "unsafe" : "safe", twice.fixed);
    }
    if (unsafe) return;

    const std::string difference = once.text == text ? "" : FirstChange(text, once.text);
    FUZZ_CHECK(difference.empty(), "the safe fixes change an answer: %s", difference.c_str());

    // The original's memo, then the mended text: as an editor would lint it.
    tool::SectionMemo memo;
    const auto original = tool::model::ModelOfBytes(text);
    tool::LintProfile(*original, memo);
    const auto fixed = tool::model::ModelOfBytes(once.text);
    FUZZ_CHECK(SameFindings(tool::LintProfile(*fixed, memo), tool::LintProfile(*fixed)),
               "findings made with an earlier version's memo differ from those made afresh");
}

}  // namespace
}  // namespace vexmor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexmor::fuzz;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // What --fix refuses: UTF-16 (with or without its mark), two marks.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return 0;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (text.starts_with("\xEF\xBB\xBF") || text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return 0;
    if (vexmor::tool::LooksLikeUtf16WithoutBom(text)) return 0;
    // --fix mends the text as parsed, which is then the file's own text.
    FUZZ_CHECK(vexmor::ProfileImage::FromBytes(text).WholeText() == text, "the parsed text is not the file's");
    CheckFixedOnce(text, false);
    CheckFixedOnce(text, true);
    return 0;
}
