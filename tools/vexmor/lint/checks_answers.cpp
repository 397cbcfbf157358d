// What the library answers under the profile: the contacts that countries end
// up without, because the built-in office's own entry is empty.
#include "vexmor/lint/linter.h"

#include "vexmor/matrix/contact_matrix.h"

namespace vexmor::tool {

using lint::kNamesShown;

std::vector<Finding> LintResolvedContacts(const std::shared_ptr<const ProfileImage>& image) {
    const ContactMatrix matrix = BuildContactMatrix("", image);
    std::vector<Finding> findings;
    for (std::size_t column = 0; column < kContactCount; ++column) {
        std::vector<std::string> names;
        std::vector<std::uint16_t> countries;
        for (const MatrixRow& row : matrix.rows) {
            if (row.cells[column].kind != CellKind::Empty) continue;
            names.push_back(row.name);
            countries.push_back(row.country);
        }
        if (names.empty()) continue;
        const std::string contact = kContactColumns[column];
        const bool address = IsAddressColumn(column);
        const std::string counted =
            names.size() == matrix.rows.size()
                ? "all " + std::to_string(names.size()) + " countries"
                : std::to_string(names.size()) + " of " + std::to_string(matrix.rows.size()) + " countries";
        findings.push_back(RuleFinding(address ? Rule::EmptyAddress : Rule::EmptyNumber, 0,
                                       contact + ": " + counted + " end with an empty " +
                                           (address ? "address" : "number") + " (" + ListSome(names, kNamesShown) +
                                           "): no office of the profile gives one for them, and the built-in "
                                           "office's own entry is empty"));
        findings.back().countries = std::move(countries);
    }
    return findings;
}

}  // namespace vexmor::tool
