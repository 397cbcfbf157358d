// The profile linter: everything in a profile that will not do what its author
// meant, found by reading the file as the library reads it.
#ifndef VEXMOR_TOOLS_PROFILE_LINT_H
#define VEXMOR_TOOLS_PROFILE_LINT_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "profile/reader/profile_image.h"
#include "vexmor/matrix/profile_diff.h"
#include "vexmor/model/profile_model.h"

namespace vexmor::tool {

// In rising order: what --fail-on names and beyond fails the check.
enum class Severity {
    Note,     // worth knowing, not a mistake: the built-in office's own empty numbers
    Warning,  // read, but not as meant: cut, shadowed, unreachable, empty
    Error,    // never read at all, or makes an office contribute nothing
};

const char* SeverityName(Severity severity);  // "note", "warning", "error"

// One change to the parsed text (ProfileImage::WholeText: the file's bytes
// without a byte-order mark) that mends a finding: the bytes [offset, offset +
// length) become `text`; length 0 inserts.
struct TextEdit {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    std::string text;
};

// Whether a finding's mend changes what the library answers, as measured on
// the text it was found in (fix_safety.h); one not measured counts as unsafe.
enum class FixClass {
    Unmeasured,
    Safe,    // applied alone, it changes no answer: --fix applies it
    Unsafe,  // it changes some: only --unsafe-fixes applies it
};

struct Finding {
    std::uint32_t line = 0;  // 1-based; 0 when it concerns the profile as a whole
    Severity severity = Severity::Warning;
    std::string code;     // its rule's code (lint/rules/), stable for scripts: "unknown-key"
    std::string message;  // one line
    // The countries a finding on the answers concerns, all of them (the
    // message names a few).
    std::vector<std::uint16_t> countries;
    // 1-based, in characters (a tab is one) from the line's start: where on
    // its line the key, value, list entry, header or byte it is about stands;
    // 0 for a finding without a line. And the column just after it: the
    // range ends on the line it starts on.
    std::uint32_t column = 0;
    std::uint32_t endColumn = 0;
    // The same in the parsed text (ProfileImage::WholeText), as the check
    // that made the finding knew it: what an editor marks.
    ProfileTextRange range;
    // What vexmor check --fix writes for it; empty when there is no mend.
    std::vector<TextEdit> fix;
    // What applying `fix` alone does to the answers: Unsafe carries the
    // changes, as vexmor diff would show them.
    FixClass fixClass = FixClass::Unmeasured;
    std::vector<ProfileChange> fixChanges;
};

// Whether the parsed text (ProfileImage::WholeText) looks like UTF-16
// without the byte-order mark that would have it read as such: what the
// utf16-without-bom finding says.
bool LooksLikeUtf16WithoutBom(std::string_view wholeText);

// What the text says: sections, keys and values as the library's own parse
// and answering rules see them. Sorted by line and column.
std::vector<Finding> LintProfileText(const model::ProfileModel& model);

// What the library answers: for each number contact, the countries that end
// with an empty number (the built-in office's present-empty entries serve
// them), from the library's answers for every country. One note per contact,
// on line 0: the built-in office leaves these empty itself. No country ends
// without an address: the built-in office has one for each.
std::vector<Finding> LintResolvedContacts(const model::ProfileModel& model);

// Everything vexmor check reports for the profile whose parse is `image`:
// what the text says, its numbers as libphonenumber reads them in each
// office's country, the offices no answer names, Foreign groups that serve
// their office's own country, and the contacts countries end up without. By
// line, the findings on the profile as a whole last. The text and the
// answers come from the one parse. Once `stop` is set no further rule runs
// (ProfileLinter::Run), and what it returns is partial.
std::vector<Finding> LintProfile(const model::ProfileModel& model, const std::atomic<bool>* stop = nullptr);

// The same findings, made from those `memo` holds of an earlier version of
// the profile wherever a section is found again; `memo` is left holding
// this version's (section_memo.h), or as it was when `stop` was set.
class SectionMemo;
std::vector<Finding> LintProfile(const model::ProfileModel& model, SectionMemo& memo,
                                 const std::atomic<bool>* stop = nullptr);

}  // namespace vexmor::tool

#endif
