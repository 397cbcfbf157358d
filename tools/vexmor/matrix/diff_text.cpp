// The changes between two profiles as text for a terminal or a review:
// each change's title, its fields old → new, and the first few countries.
#include <string>
#include <vector>

#include "country/country_table.h"
#include "vexmor/matrix/profile_diff.h"
#include "vexmor/text/counted_words.h"
#include "vexmor/text/library_texts.h"
#include "vexmor/text/terminal_color.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

// Countries listed for a change before "and N more".
constexpr std::size_t kCountriesShown = 6;

// "7 countries, as dialled there: France (1073) 19 49 30 5550 999, ...".
std::string Countries(const ProfileChange& change) {
    std::vector<std::string> items;
    bool dialled = false;
    for (const ChangedCountry& country : change.countries) {
        std::string item = CountryName(country.id) + " (" + std::to_string(country.id) + ")";
        const std::string number = AsDialled(change, country);
        if (!number.empty()) item += " " + TerminalSafe(number);
        dialled = dialled || !number.empty();
        items.push_back(std::move(item));
    }
    const bool all = change.countries.size() == static_cast<std::size_t>(CountryCount());
    std::string text = (all ? "all " : "") + Plural(items.size(), "country", "countries");
    if (!dialled) return all ? text : text + ": " + ListSome(items, kCountriesShown);
    return text + ", as dialled there: " + ListSome(items, kCountriesShown);
}

}  // namespace

std::string RenderDiffText(const ProfileDiff& diff, bool color) {
    if (diff.changes.empty()) return "no change for any customer\n";
    std::string text;
    for (const ProfileChange& change : diff.changes) {
        text += ChangeTitle(change);
        const std::string office = SharedOffice(change);
        if (!office.empty()) text += ": " + TerminalSafe(office);
        text += '\n';
        for (const FieldChange& field : ChangedFields(change)) {
            text += "  " + (field.label.empty() ? "" : field.label + ": ") +
                    Colored(TerminalSafe(field.before), Hue::Red, color) + std::string(kChangeArrow) +
                    Colored(TerminalSafe(field.after), Hue::Green, color) + '\n';
        }
        text += "  " + Countries(change) + "\n\n";
    }
    return text + Plural(diff.changes.size(), "change") + '\n';
}

}  // namespace vexmor::tool
