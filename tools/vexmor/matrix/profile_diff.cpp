// Comparing two profiles' matrices: what a customer of each country sees of
// each contact, old against new.
#include "vexmor/matrix/profile_diff.h"

#include <map>
#include <tuple>
#include <utility>

namespace vexmor::tool {
namespace {

// What a customer sees of a contact: of an empty one nothing, whichever
// office the record names for it.
const MatrixCell& Visible(const MatrixCell& cell) {
    static const MatrixCell kNothing;
    return cell.kind == CellKind::Empty ? kNothing : cell;
}

// The fields that the countries of one change share: all but the dial
// prefix, which each country dials its own of. An empty raw text is an empty
// contact.
using SharedFields = std::tuple<std::string, std::uint16_t, bool, bool, std::string>;

// The same fields of the cell itself, to compare without a copy.
auto SharedFieldsIn(const MatrixCell& cell) {
    return std::tie(cell.office, cell.officeCountry, cell.local, cell.tollFree, cell.raw);
}

// Countries whose old and new answers are these share one change.
using ContactKey = std::tuple<std::size_t, SharedFields, SharedFields>;

}  // namespace

bool IsNumberChange(const ProfileChange& change) {
    return change.topic == ChangeTopic::Contact && !IsAddressColumn(change.column);
}

std::vector<ProfileChange> CompareMatrices(const ContactMatrix& old, const ContactMatrix& now) {
    std::map<ContactKey, ProfileChange> contacts;
    std::map<std::pair<std::string, std::string>, ProfileChange> webSites;
    for (std::size_t i = 0; i < old.rows.size() && i < now.rows.size(); ++i) {
        const std::uint16_t id = old.rows[i].country;
        for (std::size_t column = 0; column < kContactCount; ++column) {
            const MatrixCell& oldCell = Visible(old.rows[i].cells[column]);
            const MatrixCell& newCell = Visible(now.rows[i].cells[column]);
            // Most contacts stay as they were: those are compared, not copied.
            if (SharedFieldsIn(oldCell) == SharedFieldsIn(newCell) && oldCell.dialPrefix == newCell.dialPrefix)
                continue;
            MatrixCell before = oldCell;
            MatrixCell after = newCell;
            ChangedCountry country{id, std::exchange(before.dialPrefix, {}), std::exchange(after.dialPrefix, {})};
            ContactKey key{column, SharedFieldsIn(before), SharedFieldsIn(after)};
            ProfileChange& change = contacts[std::move(key)];
            if (change.countries.empty()) {
                change.column = column;
                change.before = std::move(before);
                change.after = std::move(after);
            }
            change.countries.push_back(std::move(country));
        }
        const std::string& oldSite = old.rows[i].webSite;
        const std::string& newSite = now.rows[i].webSite;
        if (oldSite != newSite) {
            ProfileChange& change = webSites[{oldSite, newSite}];
            change.topic = ChangeTopic::WebSite;
            change.oldText = oldSite;
            change.newText = newSite;
            change.countries.push_back({id, {}, {}});
        }
    }
    std::vector<ProfileChange> changes;
    for (auto& entry : contacts) changes.push_back(std::move(entry.second));
    for (auto& entry : webSites) changes.push_back(std::move(entry.second));
    if (old.taxInformation != now.taxInformation) {
        ProfileChange tax;
        tax.topic = ChangeTopic::Tax;
        tax.oldText = old.taxInformation;
        tax.newText = now.taxInformation;
        for (const MatrixRow& row : old.rows) tax.countries.push_back({row.country, {}, {}});
        changes.push_back(std::move(tax));
    }
    return changes;
}

}  // namespace vexmor::tool
