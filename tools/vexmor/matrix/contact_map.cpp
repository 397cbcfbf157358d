// What each country of a map is painted with and says: by the office that
// serves one contact, or by the kind of change that reaches it.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vexmor/matrix/contact_map.h"
#include "vexmor/text/counted_words.h"
#include "vexmor/text/country_wording.h"
#include "vexmor/text/edit_distance.h"

namespace vexmor::tool {
namespace {

// Okabe and Ito's colours without black, which would hide the borders.
constexpr const auto& kPalette = kMapPalette;
// The built-in office's grey is none of the palette's.
constexpr const char* kBuiltinPaint = "#9a9a9a";
constexpr const char* kEmptyPaint = "url(#map-empty)";
constexpr const char* kStripesPaint = "url(#map-stripes)";
constexpr const char* kUnchangedPaint = "#e8e8e8";

std::string Stripes(std::size_t colour) {
    return "url(#map-stripes-" + std::to_string(colour) + ")";
}

std::string Countries(std::size_t count) {
    return Plural(count, "country", "countries");
}

// An office as the map tells offices apart: its name and its country.
using OfficeKey = std::pair<std::string, std::uint16_t>;

OfficeKey KeyOf(const MatrixCell& cell) {
    return {cell.office, cell.officeCountry};
}

bool ServedByOffice(const MatrixCell& cell) {
    return cell.kind == CellKind::Local || cell.kind == CellKind::Abroad;
}

// "Germany (1080)", "Registration phone: Example GmbH (Germany), local",
// "030 5550 181": what a customer there is given, with the prefix dialled
// ahead of a number from abroad.
std::string ContactTitle(const MatrixRow& row, std::size_t column) {
    const MatrixCell& cell = row.cells[column];
    std::string title = CountryLabel(row.country) + "\n" + kContactColumns[column] + ": " + ServedBy(cell);
    if (cell.kind == CellKind::Empty) return title;
    return title + "\n" + (IsAddressColumn(column) ? cell.text : cell.dialPrefix + cell.text);
}

}  // namespace

std::vector<std::string> MapServiceNames() {
    std::vector<std::string> names;
    for (std::size_t service = 0; service < kServiceCount; ++service) names.push_back(Lower(ServiceName(service)));
    return names;
}

std::vector<std::string> MapContactNames() {
    std::vector<std::string> names;
    for (std::size_t number = 0; number < kNumbersPerService; ++number) names.push_back(Lower(NumberName(number)));
    names.push_back(Lower(AddressName()));
    return names;
}

std::size_t MapColumn(std::string_view service, std::string_view contact) {
    const std::vector<std::string> services = MapServiceNames();
    const std::vector<std::string> contacts = MapContactNames();
    const auto s = std::find(services.begin(), services.end(), service);
    const auto c = std::find(contacts.begin(), contacts.end(), contact);
    if (s == services.end() || c == contacts.end()) return kContactCount;
    return static_cast<std::size_t>(s - services.begin()) * kContactsPerService +
           static_cast<std::size_t>(c - contacts.begin());
}

MapView ContactMapView(const ContactMatrix& matrix, std::size_t column) {
    MapView view;
    view.caption = kContactColumns[column];
    view.legendRoom = kMapColours + 3;  // each colour, then striped, built-in and empty
    // The offices by how many countries each serves, most first.
    std::map<OfficeKey, std::size_t> served;
    std::map<OfficeKey, std::string> labels;
    std::array<std::size_t, kCellKindCount> kinds{};
    for (const MatrixRow& row : matrix.rows) {
        const MatrixCell& cell = row.cells[column];
        ++kinds[static_cast<std::size_t>(cell.kind)];
        if (!ServedByOffice(cell)) continue;
        ++served[KeyOf(cell)];
        labels.emplace(KeyOf(cell), OfficeLabel(cell));
    }
    std::vector<std::pair<OfficeKey, std::size_t>> offices(served.begin(), served.end());
    std::stable_sort(offices.begin(), offices.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // Past the palette, the smallest offices share its last colour.
    const std::size_t own = offices.size() <= kMapColours ? offices.size() : kMapColours - 1;
    std::map<OfficeKey, std::size_t> colourOf;
    for (std::size_t i = 0; i < offices.size(); ++i) colourOf[offices[i].first] = std::min(i, own);
    for (std::size_t i = 0; i < own; ++i) {
        view.legend.push_back({kPalette[i], labels[offices[i].first] + ": " + Countries(offices[i].second)});
    }
    if (own < offices.size()) {
        std::string names;
        std::size_t count = 0;
        for (std::size_t i = own; i < offices.size(); ++i) {
            names += (i == own ? "" : ", ") + labels[offices[i].first];
            count += offices[i].second;
        }
        view.legend.push_back({kPalette[own], Plural(offices.size() - own, "other office") + " sharing a colour (" +
                                                  names + "): " + Countries(count)});
    }
    const auto kindCount = [&kinds](CellKind kind) { return Countries(kinds[static_cast<std::size_t>(kind)]); };
    view.legend.push_back({kStripesPaint, std::string(CellKindMeaning(CellKind::Abroad)) +
                                              " (striped in its office's colour): " + kindCount(CellKind::Abroad)});
    view.legend.push_back(
        {kBuiltinPaint, std::string(CellKindMeaning(CellKind::Builtin)) + ": " + kindCount(CellKind::Builtin)});
    view.legend.push_back(
        {kEmptyPaint, std::string(CellKindMeaning(CellKind::Empty)) + ": " + kindCount(CellKind::Empty)});

    for (const MatrixRow& row : matrix.rows) {
        const MatrixCell& cell = row.cells[column];
        MapMark mark{row.country, "", "", CellKindName(cell.kind), ContactTitle(row, column)};
        switch (cell.kind) {
            case CellKind::Local:
                mark.paint = kPalette[colourOf[KeyOf(cell)]];
                mark.office = cell.office;
                break;
            case CellKind::Abroad:
                mark.paint = Stripes(colourOf[KeyOf(cell)]);
                mark.office = cell.office;
                break;
            case CellKind::Builtin:
                mark.paint = kBuiltinPaint;
                mark.office = kBuiltinOffice;
                break;
            case CellKind::Empty: mark.paint = kEmptyPaint; break;
        }
        view.marks.push_back(std::move(mark));
    }
    return view;
}

namespace {

// The kinds of change a map of changes tells apart, in legend order.
struct ChangeKind {
    const char* name;
    const char* paint;
    const char* label;
};
constexpr std::array<ChangeKind, 7> kChangeKinds = {{
    {"office", "#e69f00", "Another office serves a contact"},
    {"number", "#0072b2", "A number changes"},
    {"address", "#009e73", "An address changes"},
    {"web site", "#cc79a7", "The web site changes"},
    {"tax", "#f0e442", "The tax text changes"},
    {"several", "#d55e00", "Several kinds of change"},
    {"unchanged", kUnchangedPaint, "No change"},
}};
constexpr std::size_t kSeveral = 5;
constexpr std::size_t kUnchanged = 6;

std::size_t KindOf(const ProfileChange& change, const std::vector<FieldChange>& fields) {
    if (change.topic == ChangeTopic::WebSite) return 3;
    if (change.topic == ChangeTopic::Tax) return 4;
    if (std::any_of(fields.begin(), fields.end(), [](const FieldChange& f) { return f.label == "office"; })) return 0;
    return IsNumberChange(change) ? 1 : 2;
}

// "Registration phone: number: 30 5550 183 → 30 5550 999", then what the
// country dials when that is its own.
std::string ChangeLine(const ProfileChange& change, const std::vector<FieldChange>& fields,
                       const ChangedCountry& country) {
    std::string line = ChangeTitle(change) + ":";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i == 0 ? " " : "; ") + (fields[i].label.empty() ? "" : fields[i].label + ": ") + fields[i].before +
                std::string(kChangeArrow) + fields[i].after;
    }
    const std::string dialled = AsDialled(change, country);
    return dialled.empty() ? line : line + " (dialled: " + dialled + ")";
}

}  // namespace

MapView ChangeMapView(const std::vector<ProfileChange>& changes) {
    std::vector<std::size_t> kindOf(kCountryCount, kUnchanged);
    std::vector<std::string> lines(kCountryCount);
    for (const ProfileChange& change : changes) {
        const std::vector<FieldChange> fields = ChangedFields(change);
        const std::size_t kind = KindOf(change, fields);
        for (const ChangedCountry& country : change.countries) {
            const std::size_t at = country.id - kFirstCountryId;
            if (at >= kindOf.size()) continue;
            kindOf[at] = kindOf[at] == kUnchanged || kindOf[at] == kind ? kind : kSeveral;
            lines[at] += "\n" + ChangeLine(change, fields, country);
        }
    }
    MapView view;
    view.caption = "Countries whose answers change";
    std::array<std::size_t, kChangeKinds.size()> counts{};
    for (std::size_t at = 0; at < kindOf.size(); ++at) {
        ++counts[kindOf[at]];
        const auto id = static_cast<std::uint16_t>(kFirstCountryId + at);
        const ChangeKind& kind = kChangeKinds[kindOf[at]];
        view.marks.push_back(
            {id, kind.paint, "", kind.name, CountryLabel(id) + (lines[at].empty() ? "\nNo change" : lines[at])});
    }
    for (std::size_t k = 0; k < kChangeKinds.size(); ++k) {
        if (counts[k] > 0 || k == kUnchanged) {
            view.legend.push_back(
                {kChangeKinds[k].paint, std::string(kChangeKinds[k].label) + ": " + Countries(counts[k])});
        }
    }
    return view;
}

}  // namespace vexmor::tool
