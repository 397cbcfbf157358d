// vexmor diff: what an edit of a profile changes for the customers of each
// country: every contact, the web site and the tax text, old against new,
// with the countries that share each change grouped.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "country/country_table.h"
#include "vexmor/commands/command_setup.h"
#include "vexmor/commands/commands.h"
#include "vexmor/commands/json_output.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/matrix/profile_diff.h"
#include "vexmor/text/library_texts.h"
#include "vexmor/text/plural.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

// Names listed for a change before "and N more".
constexpr std::size_t kNamesShown = 6;

std::string Countries(const std::vector<std::uint16_t>& ids) {
    if (ids.size() == static_cast<std::size_t>(CountryCount()))
        return "all " + std::to_string(ids.size()) + " countries";
    std::string text = Plural(ids.size(), "country", "countries") + ": ";
    for (std::size_t i = 0; i < ids.size() && i < kNamesShown; ++i) {
        text += (i == 0 ? "" : ", ") + CountryName(ids[i]) + " (" + std::to_string(ids[i]) + ")";
    }
    if (ids.size() > kNamesShown) text += " and " + std::to_string(ids.size() - kNamesShown) + " more";
    return text;
}

void PrintText(const std::vector<ProfileChange>& changes) {
    if (changes.empty()) {
        std::cout << "no change for any customer\n";
        return;
    }
    for (const ProfileChange& change : changes) {
        std::cout << change.what << ", " << Countries(change.countries) << "\n  - " << TerminalSafe(change.before)
                  << "\n  + " << TerminalSafe(change.after) << "\n";
    }
    std::cout << Plural(changes.size(), "change") << '\n';
}

void PrintJson(const std::string& oldPath, const std::string& newPath, const std::vector<ProfileChange>& changes) {
    nlohmann::json list = nlohmann::json::array();
    for (const ProfileChange& change : changes) {
        list.push_back(
            {{"what", change.what}, {"old", change.before}, {"new", change.after}, {"countries", change.countries}});
    }
    const nlohmann::json document = {{"old", oldPath}, {"new", newPath}, {"changes", std::move(list)}};
    std::cout << JsonText(document);
}

}  // namespace

int RunDiff(const DiffOptions& options) {
    const std::shared_ptr<const ProfileImage> oldImage = LoadProfile(options.oldProfile);
    const std::shared_ptr<const ProfileImage> newImage = oldImage ? LoadProfile(options.newProfile) : nullptr;
    if (!oldImage || !newImage) return kExitUsage;
    const std::vector<ProfileChange> changes = CompareMatrices(BuildContactMatrix(options.oldProfile, oldImage),
                                                               BuildContactMatrix(options.newProfile, newImage));
    if (options.format == "json") {
        PrintJson(options.oldProfile, options.newProfile, changes);
    } else if (options.format == "html") {
        std::cout << RenderDiffHtml(options.oldProfile, options.newProfile, changes);
    } else {
        PrintText(changes);
    }
    return changes.empty() ? kExitOk : kExitFindings;
}

void AddDiffCommand(CLI::App& app, int& status) {
    auto [diff, options] = AddCommand(
        app, status, "diff", "Show what changes for the customers of each country between two profiles", &RunDiff);
    diff->add_option("OLD", options->oldProfile, "The profile before; - for standard input, or a pipe")->required();
    diff->add_option("NEW", options->newProfile, "The profile after")->required();
    AddFormatOption(*diff, options->format, "Output format: text, json (every country of each change) or html",
                    {"text", "json", "html"});
    AddJsonAlias(*diff, options->format);
    diff->footer(
        "Exit status: 0 nothing a customer sees changes, 1 something does, 2 a file cannot be read or "
        "misuse.\nWith git: vexmor diff <(git show HEAD:profile.ini) profile.ini");
}

}  // namespace vexmor::tool
