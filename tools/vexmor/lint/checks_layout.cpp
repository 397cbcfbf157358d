// Checks of the file's layout: broken headers, keys above the first section,
// repeated and mistyped sections, quotes, blanks at a line's end and the file
// as a whole; and the sections that --fix appends to it.
#include "vexmor/lint/linter.h"

#include <algorithm>

#include "profile/reader/profile_rules.h"
#include "vexmor/text/edit_distance.h"

namespace vexmor::tool::lint {

void ProfileLinter::CheckBrokenHeaders() {
    for (const ProfileSection& section : image_.Sections()) {
        for (const ProfileEntry& entry : image_.Entries(section)) {
            if (IsBrokenHeader(entry)) {
                AtKey(entry, Rule::NotAHeader,
                      Shown(Name(entry)) +
                          " has no closing ']': it is no section header, and the keys below "
                          "it belong to the section above");
            }
        }
    }
}

void ProfileLinter::CheckTopKeys() {
    const ProfileSection& top = image_.Sections().front();
    for (const ProfileEntry& entry : image_.Entries(top)) {
        if (IsComment(Name(entry)) || IsBrokenHeader(entry)) continue;
        AtKey(
            entry, Rule::KeyOutsideSection,
            Shown(Name(entry)) + " stands above the first section header: it is never read" + CommentHint(Name(entry)));
    }
}

// The library drops one pair of matching quotes at a value's two ends, and
// only those. Where that pair is dropped but quotes of its kind stand inside,
// or a value opens a quote that nothing closes, what the line says can be read
// otherwise than the library reads it.
void ProfileLinter::CheckQuotes() {
    for (const ProfileSection& section : image_.Sections()) {
        for (const ProfileEntry& entry : image_.Entries(section)) {
            if (!model_.ValueIsRead(section, entry)) continue;
            const std::string_view written = WrittenValue(RawLineAt(image_.WholeText(), entry.name.offset));
            // A NUL byte ends the value first; its finding says what is read.
            if (written.empty() || written.find('\0') != std::string_view::npos) continue;
            const char quote = written.front();
            if (!IsProfileQuote(quote)) continue;
            const std::string_view read = UnquoteProfileValue(written);
            const ProfileTextRange at = RangeOf(written);
            if (read.size() != written.size()) {
                if (read.find(quote) == std::string_view::npos) continue;
                // Shown between quotes of the other kind: it holds some of this kind.
                const char other = quote == '"' ? '\'' : '"';
                AddAt(at, Rule::InnerQuote,
                      std::string(Name(entry)) + " is read as " + Shown(read, other) +
                          ": the library drops the quotes (" + quote +
                          ") at the value's two ends and keeps those inside; to keep quotes inside, put " + other +
                          " around the value, else quote it once as a whole");
            } else if (written.find(quote, 1) == std::string_view::npos) {
                AddAt(at, Rule::UnbalancedQuote,
                      std::string(Name(entry)) + " opens a quote (" + quote +
                          ") that the line never closes: the quote is part of the value; close it, or drop it");
            }
        }
    }
}

std::size_t ProfileLinter::CommentAt(const ProfileEntry& entry) const {
    const std::string_view value = CutLikeReadString(image_.Value(entry));
    std::size_t at = value.find(';');
    while (at != std::string_view::npos && at != 0 && value[at - 1] != ' ' && value[at - 1] != '\t')
        at = value.find(';', at + 1);
    if (at == std::string_view::npos) return at;
    // A value quoted as a whole says that it means its ';'.
    const std::string_view written = WrittenValue(RawLineAt(image_.WholeText(), entry.name.offset));
    return UnquoteProfileValue(written).size() != written.size() ? std::string_view::npos : at;
}

// Other INI readers end a value at a ';' after a blank; ours, as the Windows
// profile functions, keeps it.
void ProfileLinter::CheckSemicolons() {
    for (const ProfileSection& section : image_.Sections()) {
        const model::SectionRole role = model_.RoleOf(section);
        for (const ProfileEntry& entry : image_.Entries(section)) {
            if (!model_.ValueIsRead(section, entry)) continue;
            // The office's Tax is read and consulted by nothing.
            if (role == model::SectionRole::Office && FindOfficeKey(Name(entry))->kind == OfficeKeyKind::Tax) continue;
            const std::size_t at = CommentAt(entry);
            if (at == std::string_view::npos) continue;
            const std::string_view comment = CutLikeReadString(image_.Value(entry)).substr(at);
            const std::string what = role == model::SectionRole::WebSites
                                         ? "the country list of " + std::string(Name(entry))
                                         : std::string(Name(entry));
            AddAt(RangeOf(comment), Rule::SemicolonInValue,
                  what + ": the library keeps " + Shown(comment) +
                      " as part of the value, for only a line that starts with ';' is a comment; put the comment on a "
                      "line of its own");
        }
    }
}

bool ProfileLinter::LooksLikeUtf16WithoutBom() const {
    return tool::LooksLikeUtf16WithoutBom(image_.WholeText());
}

void ProfileLinter::CheckWholeFile() {
    const std::string_view text = image_.WholeText();
    if (TrimProfileBlanks(text).empty()) {
        AddWhole(Rule::EmptyProfile,
                 "the profile is empty: every country gets the built-in office and the default web address");
        return;
    }
    if (LooksLikeUtf16WithoutBom()) {
        AddWhole(Rule::Utf16WithoutBom,
                 "the file looks like UTF-16 without a byte-order mark: it is read as 8-bit text, whose names and "
                 "values end at the first NUL byte; save it as UTF-8, or as UTF-16 with its byte-order mark");
    }
}

void ProfileLinter::CheckRepeatedSections() {
    for (const ProfileSection& section : image_.Sections()) {
        const std::string_view name = Name(section);
        if (name.empty() || IsFirstOfName(section)) continue;
        const ProfileSection* first = image_.FindSection(name);
        if (!IsRead(*first)) continue;
        AtHeader(section, Rule::RepeatedSection,
                 "[" + std::string(name) + "] repeats the section on line " + std::to_string(Line(*first)) +
                     ": only the first is read, so " +
                     (section.entryCount == 1 ? "the line here is"
                                              : "the " + Plural(section.entryCount, "line") + " here are") +
                     " ignored");
    }
}

void ProfileLinter::CheckUnknownSections() {
    for (const ProfileSection& section : image_.Sections()) {
        if (Line(section) == 0) continue;
        const std::string_view name = Name(section);
        if (name.empty()) {
            AtHeader(section, Rule::UnknownSection, "a section header without a name: its keys are never read");
            continue;
        }
        if (!IsFirstOfName(section) || IsRead(section)) continue;
        if (IsOfficeSectionName(name)) continue;
        for (const char* known : {kOfficesSection, kWebSitesSection, kSalesSection}) {
            if (!SameName(name, known) && EditDistance(Lower(name), Lower(known)) <= 2) {
                AtHeader(section, Rule::UnknownSection,
                         "section [" + std::string(name) + "] is never read: did you mean [" + known + "]?");
                break;
            }
        }
    }
}

void ProfileLinter::CheckTrailingBlanks() {
    // UTF-16 read as 8-bit text: one finding says it, and its lines are no text.
    if (LooksLikeUtf16WithoutBom()) return;
    const std::vector<RawLine> lines = RawLines(image_.WholeText());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view text = lines[i].text;
        std::size_t end = text.size();
        while (end > 0 && IsLineBlank(text[end - 1])) --end;
        // A line of blanks alone is skipped as a whole, and drops nothing.
        if (end == text.size() || end == 0) continue;
        const std::uint32_t offset = lines[i].start + static_cast<std::uint32_t>(end);
        const auto count = static_cast<std::uint32_t>(text.size() - end);
        AddAt({offset, count}, Rule::TrailingBlanks,
              "the line ends in " + Plural(count, "blank") +
                  ", which the library drops: remove them, or quote a value whose blanks are meant");
        Fix(ProfileTextRange{offset, count}, "");
    }
}

void ProfileLinter::FixByAppendingSection(const std::string& name) {
    const std::string_view text = image_.WholeText();
    const std::string lineEnd(LineEndOf(text));
    // After a blank line; a file without a last line end keeps none, so that
    // several sections appended at once stand alike.
    const bool endsWithLineEnd = text.ends_with('\n') || text.ends_with('\r');
    const std::string header = "[" + name + "]";
    Fix(ProfileTextRange{static_cast<std::uint32_t>(text.size()), 0},
        endsWithLineEnd ? lineEnd + header + lineEnd : lineEnd + lineEnd + header);
}

}  // namespace vexmor::tool::lint

namespace vexmor::tool {

bool LooksLikeUtf16WithoutBom(std::string_view wholeText) {
    const auto nuls = static_cast<std::size_t>(std::count(wholeText.begin(), wholeText.end(), '\0'));
    return wholeText.size() >= 4 && nuls * 4 >= wholeText.size();
}

}  // namespace vexmor::tool
