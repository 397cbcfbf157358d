// vexmor diff: what an edit of a profile changes for the customers of each
// country: every contact, the web site and the tax text, old against new,
// with the countries that share each change grouped.
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <tuple>

#include "vexmor/commands.h"
#include "vexmor/contact_matrix.h"
#include "vexmor/library_texts.h"
#include "vexmor/profile_argument.h"
#include "vexmor/terminal_text.h"

namespace vexmor::tool {
namespace {

// Names listed for a change before "and N more".
constexpr std::size_t kNamesShown = 6;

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

struct Change {
    std::string what;  // "Registration phone", "Web site", "Tax"
    std::string before;
    std::string after;
    std::vector<std::uint16_t> countries;
};

std::vector<Change> Compare(const ContactMatrix& old, const ContactMatrix& now) {
    // Keyed by what changed and how, so that countries sharing it are one change.
    std::map<std::tuple<std::size_t, std::string, std::string>, std::vector<std::uint16_t>> grouped;
    for (std::size_t i = 0; i < old.rows.size() && i < now.rows.size(); ++i) {
        for (std::size_t c = 0; c < CONTACT_COLUMNS; ++c) {
            const std::string before = Describe(old.rows[i].cells[c]);
            const std::string after = Describe(now.rows[i].cells[c]);
            if (before != after) grouped[{c, before, after}].push_back(old.rows[i].country);
        }
        if (old.rows[i].webSite != now.rows[i].webSite) {
            grouped[{CONTACT_COLUMNS, old.rows[i].webSite, now.rows[i].webSite}].push_back(old.rows[i].country);
        }
    }
    std::vector<Change> changes;
    for (auto& [key, countries] : grouped) {
        const auto& [column, before, after] = key;
        changes.push_back(
            {column < CONTACT_COLUMNS ? kContactColumns[column] : "Web site", before, after, std::move(countries)});
    }
    if (old.taxInformation != now.taxInformation) {
        std::vector<std::uint16_t> every;
        for (const MatrixRow& row : old.rows) every.push_back(row.country);
        changes.push_back({"Tax", old.taxInformation, now.taxInformation, std::move(every)});
    }
    return changes;
}

std::string Countries(const std::vector<std::uint16_t>& ids) {
    if (ids.size() == static_cast<std::size_t>(CountryCount()))
        return "all " + std::to_string(ids.size()) + " countries";
    std::string text = ids.size() == 1 ? "1 country: " : std::to_string(ids.size()) + " countries: ";
    for (std::size_t i = 0; i < ids.size() && i < kNamesShown; ++i) {
        text += (i == 0 ? "" : ", ") + CountryName(ids[i]) + " (" + std::to_string(ids[i]) + ")";
    }
    if (ids.size() > kNamesShown) text += " and " + std::to_string(ids.size() - kNamesShown) + " more";
    return text;
}

void PrintText(const std::vector<Change>& changes) {
    if (changes.empty()) {
        std::cout << "no change for any customer\n";
        return;
    }
    for (const Change& change : changes) {
        std::cout << change.what << ", " << Countries(change.countries) << "\n  - " << TerminalSafe(change.before)
                  << "\n  + " << TerminalSafe(change.after) << "\n";
    }
    std::cout << changes.size() << (changes.size() == 1 ? " change\n" : " changes\n");
}

void PrintJson(const std::string& oldPath, const std::string& newPath, const std::vector<Change>& changes) {
    nlohmann::json list = nlohmann::json::array();
    for (const Change& change : changes) {
        list.push_back(
            {{"what", change.what}, {"old", change.before}, {"new", change.after}, {"countries", change.countries}});
    }
    const nlohmann::json document = {{"old", oldPath}, {"new", newPath}, {"changes", std::move(list)}};
    std::cout << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

void AddDiffCommand(CLI::App& app, int& status) {
    struct Options {
        std::string oldProfile;
        std::string newProfile;
        bool json = false;
    };
    auto options = std::make_shared<Options>();
    auto* diff = app.add_subcommand("diff", "Show what changes for the customers of each country between two profiles");
    diff->add_option("OLD", options->oldProfile, "The profile before; - for standard input, or a pipe")->required();
    diff->add_option("NEW", options->newProfile, "The profile after")->required();
    diff->add_flag("--json", options->json, "Print the changes as JSON, with every country of each");
    diff->footer(
        "Exit status: 0 nothing a customer sees changes, 1 something does, 2 a file cannot be read or "
        "misuse.\nWith git: vexmor diff <(git show HEAD:profile.ini) profile.ini");
    diff->callback([&status, options] {
        const std::shared_ptr<const ProfileImage> oldImage = LoadProfile(options->oldProfile);
        const std::shared_ptr<const ProfileImage> newImage = oldImage ? LoadProfile(options->newProfile) : nullptr;
        if (!oldImage || !newImage) {
            status = EXIT_USAGE;
            return;
        }
        const std::vector<Change> changes = Compare(BuildContactMatrix(options->oldProfile, oldImage),
                                                    BuildContactMatrix(options->newProfile, newImage));
        if (options->json) {
            PrintJson(options->oldProfile, options->newProfile, changes);
        } else {
            PrintText(changes);
        }
        status = changes.empty() ? EXIT_OK : EXIT_FINDINGS;
    });
}

}  // namespace vexmor::tool
