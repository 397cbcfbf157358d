// utf16-without-bom: the file looks like UTF-16 without a byte-order mark, so it is read as 8-bit text whose names and
// values end at the first NUL byte.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    // An empty profile has a finding of its own.
    if (TrimProfileBlanks(lint.Image().WholeText()).empty() || !lint.LooksLikeUtf16WithoutBom()) return;
    lint.AddWhole(Rule::Utf16WithoutBom,
                  "the file looks like UTF-16 without a byte-order mark: it is read as 8-bit text, whose names and "
                  "values end at the first NUL byte; save it as UTF-8, or as UTF-16 with its byte-order mark");
}

}  // namespace

extern const RuleDefinition kUtf16WithoutBomRule{
    Documented(
        {.rule = Rule::Utf16WithoutBom,
         .code = "utf16-without-bom",
         .severity = Severity::Error,
         .summary = "The file looks like UTF-16 without a byte-order mark, so it is read as 8-bit text whose names and "
                    "values end at the first NUL byte.",
         .help = "Save the file as UTF-8, or as UTF-16 with its byte-order mark.",
         .why = "The library takes a file for UTF-16 by its byte-order mark (FF FE or FE FF) alone. Without it the "
                "file is read as 8-bit text in which every other byte of plain text is NUL, and names and values "
                "end at the first NUL, so no section or key is read as written.",
         .bad = Bytes("[\0O\0f\0f\0i\0c\0e\0s\0]\0\n\0B\0e\0r\0l\0i\0n\0=\0\n\0"
                      "[\0O\0f\0f\0i\0c\0e\0B\0e\0r\0l\0i\0n\0]\0\n\0"),
         .good = Bytes("\xff\xfe[\0O\0f\0f\0i\0c\0e\0s\0]\0\n\0B\0e\0r\0l\0i\0n\0=\0\n\0"
                       "[\0O\0f\0f\0i\0c\0e\0B\0e\0r\0l\0i\0n\0]\0\n\0")}),
    RuleScope::Text, RuleReach::Profile, &Check};

}  // namespace vexmor::tool
