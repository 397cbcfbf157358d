// How a change reads, the same in the text and on the page: its title, who
// serves it, the fields that differ and what each country dials.
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/matrix/profile_diff.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool {
namespace {

// A value that a side lacks: no number, no such address line, no text.
constexpr std::string_view kNone = "(none)";

std::string OrNone(const std::string& text) {
    return text.empty() ? std::string(kNone) : text;
}

std::string TollFree(const MatrixCell& cell) {
    if (cell.kind == CellKind::Empty) return std::string(kNone);
    return cell.tollFree ? "yes" : "no";
}

// Line `index` of an address: "(empty)" for a blank one, "(none)" past its end.
std::string AddressLine(const std::vector<std::string>& lines, std::size_t index) {
    if (index >= lines.size()) return std::string(kNone);
    return lines[index].empty() ? "(empty)" : lines[index];
}

void AddIfDiffers(std::vector<FieldChange>& fields, std::string label, std::string before, std::string after) {
    if (before != after) fields.push_back({std::move(label), std::move(before), std::move(after)});
}

std::string Dialled(const MatrixCell& cell, const std::string& prefix) {
    return cell.kind == CellKind::Empty ? std::string(kNone) : prefix + cell.raw;
}

}  // namespace

std::string OfficeLabel(const MatrixCell& cell) {
    const std::string office = cell.office.empty() ? "(office without a name)" : cell.office;
    return office + " (" + CountryName(cell.officeCountry) + ")";
}

std::string ServedBy(const MatrixCell& cell) {
    if (cell.kind == CellKind::Empty) return std::string(kNone);
    return OfficeLabel(cell) + ", " + (cell.local ? "local" : "from abroad");
}

std::string ChangeTitle(const ProfileChange& change) {
    switch (change.topic) {
        case ChangeTopic::Contact: return kContactColumns[change.column];
        case ChangeTopic::WebSite: return "Web site";
        case ChangeTopic::Tax: return "Tax";
    }
    return {};
}

std::string SharedOffice(const ProfileChange& change) {
    if (change.topic != ChangeTopic::Contact) return {};
    const std::string before = ServedBy(change.before);
    if (change.before.kind == CellKind::Empty || before != ServedBy(change.after)) return {};
    return before;
}

std::vector<FieldChange> ChangedFields(const ProfileChange& change) {
    std::vector<FieldChange> fields;
    if (change.topic != ChangeTopic::Contact) {
        AddIfDiffers(fields, "", OrNone(change.oldText), OrNone(change.newText));
        return fields;
    }
    if (SharedOffice(change).empty()) {
        AddIfDiffers(fields, "office", ServedBy(change.before), ServedBy(change.after));
    }
    if (IsNumberChange(change)) {
        AddIfDiffers(fields, "number", OrNone(change.before.raw), OrNone(change.after.raw));
        AddIfDiffers(fields, "toll-free", TollFree(change.before), TollFree(change.after));
        return fields;
    }
    const std::vector<std::string> before = AddressLines(change.before.raw);
    const std::vector<std::string> after = AddressLines(change.after.raw);
    for (std::size_t i = 0; i < before.size() || i < after.size(); ++i) {
        AddIfDiffers(fields, "line " + std::to_string(i + 1), AddressLine(before, i), AddressLine(after, i));
    }
    return fields;
}

std::string AsDialled(const ProfileChange& change, const ChangedCountry& country) {
    if (!IsNumberChange(change)) return {};
    if (country.oldDialPrefix != country.newDialPrefix) {
        return Dialled(change.before, country.oldDialPrefix) + std::string(kChangeArrow) +
               Dialled(change.after, country.newDialPrefix);
    }
    // An empty contact has no prefix: a prefix on both sides is a number on both.
    if (country.newDialPrefix.empty()) return {};
    return Dialled(change.after, country.newDialPrefix);
}

}  // namespace vexmor::tool
