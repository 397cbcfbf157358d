// Comparing two profiles' matrices: what a customer of each country sees of
// each contact, old against new.
#include "vexmor/matrix/profile_diff.h"

#include <map>
#include <tuple>

#include "vexmor/text/library_texts.h"

namespace vexmor::tool {
namespace {

// What a customer sees of one contact.
std::string Describe(const MatrixCell& cell) {
    if (cell.kind == CellKind::Empty) return "(none)";
    std::string text = cell.dialPrefix + cell.text;
    if (cell.tollFree) text += " (toll-free)";
    const std::string office = cell.office.empty() ? "(office without a name)" : cell.office;
    const char* how = cell.kind == CellKind::Local    ? "local"
                      : cell.kind == CellKind::Abroad ? "from abroad"
                                                      : "the built-in office";
    return text + "   " + office + " (" + CountryName(cell.officeCountry) + "), " + how;
}

}  // namespace

std::vector<ProfileChange> CompareMatrices(const ContactMatrix& old, const ContactMatrix& now) {
    // Keyed by what changed and how, so that countries sharing it are one change.
    std::map<std::tuple<std::size_t, std::string, std::string>, std::vector<std::uint16_t>> grouped;
    for (std::size_t i = 0; i < old.rows.size() && i < now.rows.size(); ++i) {
        for (std::size_t c = 0; c < kContactCount; ++c) {
            const std::string before = Describe(old.rows[i].cells[c]);
            const std::string after = Describe(now.rows[i].cells[c]);
            if (before != after) grouped[{c, before, after}].push_back(old.rows[i].country);
        }
        if (old.rows[i].webSite != now.rows[i].webSite) {
            grouped[{kContactCount, old.rows[i].webSite, now.rows[i].webSite}].push_back(old.rows[i].country);
        }
    }
    std::vector<ProfileChange> changes;
    for (auto& [key, countries] : grouped) {
        const auto& [column, before, after] = key;
        changes.push_back(
            {column < kContactCount ? kContactColumns[column] : "Web site", before, after, std::move(countries)});
    }
    if (old.taxInformation != now.taxInformation) {
        std::vector<std::uint16_t> every;
        for (const MatrixRow& row : old.rows) every.push_back(row.country);
        changes.push_back({"Tax", old.taxInformation, now.taxInformation, std::move(every)});
    }
    return changes;
}

}  // namespace vexmor::tool
