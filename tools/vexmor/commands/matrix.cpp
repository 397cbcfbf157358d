// vexmor matrix: who serves each contact in every country under a profile.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contacts/profile_resolution.h"
#include "vexmor/commands/answers_json.h"
#include "vexmor/commands/command_setup.h"
#include "vexmor/commands/commands.h"
#include "vexmor/commands/country_argument.h"
#include "vexmor/commands/output_format.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/commands/report_output.h"
#include "vexmor/matrix/contact_matrix.h"

namespace vexmor::tool {
namespace {

constexpr OutputFormat<std::string (*)(const ContactMatrix&)> kMatrixFormats[] = {
    {"text", "", ToTerminal::Yes, &RenderMatrixText},
    {"csv", "every field of the record", ToTerminal::Yes, &RenderMatrixCsv},
    {"html", "one page", ToTerminal::Yes, &RenderMatrixHtml},
    {"facts", "one answer per line, for git's diff driver", ToTerminal::Yes, &RenderMatrixFacts},
    {"json", "every country's record, each as show --format json gives it", ToTerminal::Yes, &RenderMatrixJson},
};

// The countries of --country, in the order given, each once; every country
// when none is given. False, having said why, for an argument that names none.
bool MatrixCountries(const std::vector<std::string>& arguments, std::vector<const CountryInfo*>& countries) {
    if (arguments.empty()) {
        countries = EveryCountry();
        return true;
    }
    for (const std::string& argument : arguments) {
        const CountryInfo* country = ResolveCountry(argument);
        if (country == nullptr) return false;
        if (std::find(countries.begin(), countries.end(), country) == countries.end()) countries.push_back(country);
    }
    return true;
}

}  // namespace

int RunMatrix(const MatrixOptions& options) {
    std::vector<const CountryInfo*> countries;
    if (!MatrixCountries(options.countries, countries)) return kExitUsage;
    const auto* render = RendererFor(kMatrixFormats, options.format, options.output);
    if (render == nullptr) return kExitUsage;
    const std::shared_ptr<const model::ProfileModel> profile = LoadProfile(options.profile);
    if (!profile) return kExitUsage;
    const ContactMatrix built = profile->AnswersFor(options.showPath ? options.profile : "", countries);
    const std::string text = (*render)(built);
    return WriteReport(options.output, text) ? kExitOk : kExitUsage;
}

void AddMatrixCommand(CLI::App& app, int& status) {
    auto [matrix, options] = AddCommand(app, status, "matrix",
                                        "Show, for all 236 countries or those of --country, which office serves each "
                                        "of the ten contacts and the web site",
                                        &RunMatrix);
    AddProfileArgument(*matrix, options->profile);
    AddFormatOption(*matrix, options->format, kMatrixFormats);
    AddJsonAlias(*matrix, options->format);
    AddOutputOption(*matrix, options->output);
    // One value each time, so that the PROFILE after it stays the profile.
    matrix
        ->add_option("--country", options->countries,
                     "Only this country (identifier or name, in any letter case); repeat it for several")
        ->type_name("COUNTRY")
        ->allow_extra_args(false);
    // As git's textconv the path is a temporary file's, new on every run: it
    // would show as a change in every diff.
    // A callback, not a negated flag, which --help would show as --no-path{false}.
    matrix->add_flag_callback(
        "--no-path", [&showPath = options->showPath] { showPath = false; },
        "Leave the profile's path out, as git's diff driver wants (textconv)");
}

}  // namespace vexmor::tool
