// vexmor diff: what an edit of a profile changes for the customers of each
// country: every contact, the web site and the tax text, old against new, one
// change for each edit with the countries it reaches.
#include <memory>
#include <nlohmann/json.hpp>

#include "vexmor/commands/color_choice.h"
#include "vexmor/commands/command_setup.h"
#include "vexmor/commands/commands.h"
#include "vexmor/commands/json_output.h"
#include "vexmor/commands/output_format.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/commands/report_output.h"
#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/matrix/profile_diff.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool {
namespace {

// The prefix that every country of the change dials on one side; null when
// each dials its own (listed with the country).
nlohmann::json SharedPrefix(const ProfileChange& change, std::string ChangedCountry::*prefix) {
    for (const ChangedCountry& country : change.countries) {
        if (country.*prefix != change.countries.front().*prefix) return nullptr;
    }
    return change.countries.front().*prefix;
}

// One side of a contact as the record's fields; null for no contact at all.
nlohmann::json ContactSide(const ProfileChange& change, const MatrixCell& cell, std::string ChangedCountry::*prefix) {
    if (cell.kind == CellKind::Empty) return nullptr;
    nlohmann::json side = {{"office", {{"name", cell.office}, {"country", cell.officeCountry}}}, {"local", cell.local}};
    if (IsNumberChange(change)) {
        side["number"] = cell.raw;
        side["tollFree"] = cell.tollFree;
        side["dialPrefix"] = SharedPrefix(change, prefix);
    } else {
        side["address"] = AddressLines(cell.raw);
    }
    return side;
}

nlohmann::json Side(const ProfileChange& change, bool old) {
    switch (change.topic) {
        case ChangeTopic::Contact:
            return old ? ContactSide(change, change.before, &ChangedCountry::oldDialPrefix)
                       : ContactSide(change, change.after, &ChangedCountry::newDialPrefix);
        case ChangeTopic::WebSite: return {{"webSite", old ? change.oldText : change.newText}};
        case ChangeTopic::Tax: return {{"taxInformation", old ? change.oldText : change.newText}};
    }
    return nullptr;
}

// A side's prefix for one country: null where that side has no number.
nlohmann::json CountryPrefix(const MatrixCell& cell, const std::string& prefix) {
    return cell.kind == CellKind::Empty ? nlohmann::json(nullptr) : nlohmann::json(prefix);
}

nlohmann::json Countries(const ProfileChange& change) {
    nlohmann::json list = nlohmann::json::array();
    for (const ChangedCountry& country : change.countries) {
        nlohmann::json entry = {{"id", country.id}, {"name", CountryName(country.id)}};
        if (IsNumberChange(change)) {
            entry["dialPrefix"] = {{"old", CountryPrefix(change.before, country.oldDialPrefix)},
                                   {"new", CountryPrefix(change.after, country.newDialPrefix)}};
        }
        list.push_back(std::move(entry));
    }
    return list;
}

std::string DiffJson(const ProfileDiff& diff) {
    nlohmann::json list = nlohmann::json::array();
    for (const ProfileChange& change : diff.changes) {
        list.push_back({{"what", ChangeTitle(change)},
                        {"old", Side(change, true)},
                        {"new", Side(change, false)},
                        {"countries", Countries(change)}});
    }
    return JsonText({{"old", diff.oldName}, {"new", diff.newName}, {"changes", std::move(list)}});
}

// Text may be colored (--color); the other formats never are.
constexpr OutputFormat<std::string (*)(const ProfileDiff&, bool color)> kDiffFormats[] = {
    {"text", "", ToTerminal::Yes, &RenderDiffText},
    {"json", "the fields of each side, every country", ToTerminal::Yes,
     [](const ProfileDiff& diff, bool) { return DiffJson(diff); }},
    {"html", "one page", ToTerminal::Yes, [](const ProfileDiff& diff, bool) { return RenderDiffHtml(diff); }},
};

}  // namespace

int RunDiff(const DiffOptions& options) {
    const auto* render = RendererFor(kDiffFormats, options.format, options.output);
    if (render == nullptr) return kExitUsage;
    const std::shared_ptr<const model::ProfileModel> oldProfile = LoadProfile(options.oldProfile);
    const std::shared_ptr<const model::ProfileModel> newProfile =
        oldProfile ? LoadProfile(options.newProfile) : nullptr;
    if (!oldProfile || !newProfile) return kExitUsage;
    const ProfileDiff diff{options.oldProfile, options.newProfile,
                           CompareMatrices(oldProfile->AnswersFor(options.oldProfile, {}),
                                           newProfile->AnswersFor(options.newProfile, {}))};
    const int status = diff.changes.empty() ? kExitOk : kExitFindings;
    if (options.quiet) return status;
    const std::string report = (*render)(diff, UseColor(options.color, options.output));
    return WriteReport(options.output, report) ? status : kExitUsage;
}

void AddDiffCommand(CLI::App& app, int& status) {
    auto [diff, options] = AddCommand(
        app, status, "diff", "Show what changes for the customers of each country between two profiles", &RunDiff);
    diff->add_option("OLD", options->oldProfile, "The profile before; - for standard input, or a pipe")->required();
    diff->add_option("NEW", options->newProfile, "The profile after")->required();
    AddFormatOption(*diff, options->format, kDiffFormats);
    AddJsonAlias(*diff, options->format);
    AddQuietOption(*diff, options->quiet, AddOutputOption(*diff, options->output));
    AddColorOption(*diff, options->color);
    diff->footer(
        "Exit status: 0 nothing a customer sees changes, 1 something does, 2 a file cannot be read or "
        "written, or misuse.\nWith git: vexmor diff <(git show HEAD:profile.ini) profile.ini");
}

}  // namespace vexmor::tool
