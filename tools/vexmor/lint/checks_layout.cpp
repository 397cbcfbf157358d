// Checks of the file's layout: broken headers, keys above the first section,
// repeated and mistyped sections, open quotes, and the file as a whole.
#include "vexmor/lint/linter.h"

#include <algorithm>

#include "vexmor/text/edit_distance.h"

namespace vexmor::tool::lint {

void ProfileLinter::CheckBrokenHeaders() {
    for (const ProfileSection& section : image_.Sections()) {
        for (const ProfileEntry& entry : image_.Entries(section)) {
            if (IsBrokenHeader(entry)) {
                Add(Line(entry), Severity::Error, "not-a-header",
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
        Add(Line(entry), Severity::Warning, "key-outside-section",
            Shown(Name(entry)) + " stands above the first section header: it is never read" + CommentHint(Name(entry)));
    }
}

// A value that opens a quote and never closes it keeps the quote as text.
void ProfileLinter::CheckQuotes() {
    for (const ProfileSection* section : readSections_) {
        for (const ProfileEntry& entry : image_.Entries(*section)) {
            const std::string_view value = image_.Value(entry);
            if (value.empty() || (value.front() != '"' && value.front() != '\'')) continue;
            if (value.size() >= 2 && value.back() == value.front()) continue;
            Add(Line(entry), Severity::Warning, "unbalanced-quote",
                std::string(Name(entry)) + " opens a quote (" + value.front() +
                    ") that the line never closes: the quote is part of the value; close it, or drop it");
        }
    }
}

// What the file as a whole says: nothing at all, or 16-bit text that lacks
// the byte-order mark that would have it read as such.
void ProfileLinter::CheckWholeFile() {
    const std::string_view text = image_.WholeText();
    if (TrimProfileBlanks(text).empty()) {
        Add(0, Severity::Warning, "empty-profile",
            "the profile is empty: every country gets the built-in office and the default web address");
        return;
    }
    const auto nuls = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\0'));
    if (text.size() >= 4 && nuls * 4 >= text.size()) {
        Add(0, Severity::Error, "utf16-without-bom",
            "the file looks like UTF-16 without a byte-order mark: it is read as 8-bit text, whose names and "
            "values end at the first NUL byte; save it as UTF-8, or as UTF-16 with its byte-order mark");
    }
}

// Only the first section of a name is ever read; nothing is merged.
void ProfileLinter::CheckRepeatedSections() {
    for (const ProfileSection& section : image_.Sections()) {
        const std::string_view name = Name(section);
        if (name.empty() || IsFirstOfName(section)) continue;
        const ProfileSection* first = image_.FindSection(name);
        if (!readSections_.contains(first)) continue;
        Add(Line(section), Severity::Error, "repeated-section",
            "[" + std::string(name) + "] repeats the section on line " + std::to_string(Line(*first)) +
                ": only the first is read, so " +
                (section.entryCount == 1 ? "the line here is"
                                         : "the " + Plural(section.entryCount, "line") + " here are") +
                " ignored");
    }
}

// Sections that are a slip away from one the library reads.
void ProfileLinter::CheckUnknownSections() {
    for (const ProfileSection& section : image_.Sections()) {
        if (Line(section) == 0) continue;
        const std::string_view name = Name(section);
        if (name.empty()) {
            Add(Line(section), Severity::Warning, "unknown-section",
                "a section header without a name: its keys are never read");
            continue;
        }
        if (!IsFirstOfName(section) || readSections_.contains(&section)) continue;
        if (IsOfficeSectionName(name)) continue;
        for (const char* known : {kOfficesSection, kWebSitesSection, kSalesSection}) {
            if (!SameName(name, known) && EditDistance(Lower(name), Lower(known)) <= 2) {
                Add(Line(section), Severity::Warning, "unknown-section",
                    "section [" + std::string(name) + "] is never read: did you mean [" + known + "]?");
                break;
            }
        }
    }
}

}  // namespace vexmor::tool::lint
