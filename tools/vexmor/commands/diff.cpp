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
#include "vexmor/commands/output_format.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/matrix/profile_diff.h"
#include "vexmor/text/counted_words.h"
#include "vexmor/text/library_texts.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

// Names listed for a change before "and N more".
constexpr std::size_t kNamesShown = 6;

std::string Countries(const std::vector<std::uint16_t>& ids) {
    if (ids.size() == static_cast<std::size_t>(CountryCount()))
        return "all " + std::to_string(ids.size()) + " countries";
    std::vector<std::string> names;
    for (std::uint16_t id : ids) names.push_back(CountryName(id) + " (" + std::to_string(id) + ")");
    return Plural(ids.size(), "country", "countries") + ": " + ListSome(names, kNamesShown);
}

std::string DiffText(const ProfileDiff& diff) {
    if (diff.changes.empty()) return "no change for any customer\n";
    std::string text;
    for (const ProfileChange& change : diff.changes) {
        text += change.what + ", " + Countries(change.countries) + "\n  - " + TerminalSafe(change.before) + "\n  + " +
                TerminalSafe(change.after) + "\n";
    }
    return text + Plural(diff.changes.size(), "change") + '\n';
}

std::string DiffJson(const ProfileDiff& diff) {
    nlohmann::json list = nlohmann::json::array();
    for (const ProfileChange& change : diff.changes) {
        list.push_back(
            {{"what", change.what}, {"old", change.before}, {"new", change.after}, {"countries", change.countries}});
    }
    return JsonText({{"old", diff.oldName}, {"new", diff.newName}, {"changes", std::move(list)}});
}

constexpr OutputFormat<std::string (*)(const ProfileDiff&)> kDiffFormats[] = {
    {"text", "", &DiffText},
    {"json", "every country of each change", &DiffJson},
    {"html", "", &RenderDiffHtml},
};

}  // namespace

int RunDiff(const DiffOptions& options) {
    const std::shared_ptr<const ProfileImage> oldImage = LoadProfile(options.oldProfile);
    const std::shared_ptr<const ProfileImage> newImage = oldImage ? LoadProfile(options.newProfile) : nullptr;
    if (!oldImage || !newImage) return kExitUsage;
    const ProfileDiff diff{options.oldProfile, options.newProfile,
                           CompareMatrices(BuildContactMatrix(options.oldProfile, oldImage),
                                           BuildContactMatrix(options.newProfile, newImage))};
    std::cout << RendererOf(kDiffFormats, options.format)(diff);
    return diff.changes.empty() ? kExitOk : kExitFindings;
}

void AddDiffCommand(CLI::App& app, int& status) {
    auto [diff, options] = AddCommand(
        app, status, "diff", "Show what changes for the customers of each country between two profiles", &RunDiff);
    diff->add_option("OLD", options->oldProfile, "The profile before; - for standard input, or a pipe")->required();
    diff->add_option("NEW", options->newProfile, "The profile after")->required();
    AddFormatOption(*diff, options->format, kDiffFormats);
    AddJsonAlias(*diff, options->format);
    diff->footer(
        "Exit status: 0 nothing a customer sees changes, 1 something does, 2 a file cannot be read or "
        "misuse.\nWith git: vexmor diff <(git show HEAD:profile.ini) profile.ini");
}

}  // namespace vexmor::tool
