#include "vexmor/matrix/change_brief.h"

#include <cstddef>
#include <string_view>

#include "country/country_table.h"
#include "vexmor/text/counted_words.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool {
namespace {

// As the diff shows a value a side lacks.
constexpr std::string_view kNone = "(none)";
// An address or a web site can run to 255 bytes: a title shows its start.
constexpr std::size_t kValueCharacters = 48;

std::string OrNone(const std::string& text) {
    return text.empty() ? std::string(kNone) : text;
}

// `text` cut after kValueCharacters characters (UTF-8 sequences kept whole).
std::string Short(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool continuation = (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
        if (!continuation && characters++ == kValueCharacters) return std::string(text.substr(0, at)) + "\xe2\x80\xa6";
    }
    return std::string(text);
}

std::string Arrow(const std::string& before, const std::string& after) {
    return Short(before) + std::string(kChangeArrow) + Short(after);
}

// "Austria's", "Austria and Liechtenstein's", "Austria and 3 more countries'".
std::string Whose(const ProfileChange& change) {
    const std::size_t count = change.countries.size();
    if (count == static_cast<std::size_t>(CountryCount())) return "every country's";
    const std::string first = CountryName(change.countries.front().id);
    if (count == 1) return first + "'s";
    if (count == 2) return first + " and " + CountryName(change.countries[1].id) + "'s";
    return first + " and " + std::to_string(count - 1) + " more countries'";
}

// Every country of a number change dials one prefix on each side.
bool OnePrefix(const ProfileChange& change) {
    for (const ChangedCountry& country : change.countries) {
        if (country.oldDialPrefix != change.countries.front().oldDialPrefix ||
            country.newDialPrefix != change.countries.front().newDialPrefix)
            return false;
    }
    return true;
}

std::string Dialled(const MatrixCell& cell, const std::string& prefix) {
    return cell.kind == CellKind::Empty ? std::string(kNone) : prefix + cell.raw;
}

// ": old → new" of what says most: the number as dialled, the one address
// line or the whole address, else the first field that differs (", office:
// old → new").
std::string WhatChanged(const ProfileChange& change) {
    const std::vector<FieldChange> fields = ChangedFields(change);
    if (fields.empty()) return "";
    if (change.topic != ChangeTopic::Contact) return ": " + Arrow(fields.front().before, fields.front().after);
    if (IsNumberChange(change) && OnePrefix(change)) {
        const std::string before = Dialled(change.before, change.countries.front().oldDialPrefix);
        const std::string after = Dialled(change.after, change.countries.front().newDialPrefix);
        if (before != after) return ": " + Arrow(before, after);
    }
    std::vector<const FieldChange*> texts;  // the number, or the address lines
    for (const FieldChange& field : fields) {
        if (field.label == "number" || field.label.starts_with("line ")) texts.push_back(&field);
    }
    if (texts.size() > 1) return ": " + Arrow(OrNone(change.before.text), OrNone(change.after.text));
    const FieldChange& field = texts.empty() ? fields.front() : *texts.front();
    const std::string label = field.label == "number" ? "" : ", " + field.label;
    return label + ": " + Arrow(field.before, field.after);
}

}  // namespace

std::string ChangeInBrief(const ProfileChange& change) {
    switch (change.topic) {
        case ChangeTopic::Contact: return Whose(change) + " " + ChangeTitle(change) + WhatChanged(change);
        case ChangeTopic::WebSite: return Whose(change) + " web site" + WhatChanged(change);
        case ChangeTopic::Tax: return "the tax text" + WhatChanged(change);
    }
    return {};
}

std::string ChangesInBrief(const std::vector<ProfileChange>& changes) {
    if (changes.empty()) return "";
    return ChangeInBrief(changes.front()) + AndMore(changes.size() - 1);
}

}  // namespace vexmor::tool
