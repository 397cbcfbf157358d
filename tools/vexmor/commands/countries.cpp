// vexmor countries, vexmor name: the compiled-in country catalogue.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "vexmor/commands/command_setup.h"
#include "vexmor/commands/commands.h"
#include "vexmor/commands/country_argument.h"
#include "vexmor/commands/json_output.h"
#include "vexmor/commands/output_format.h"
#include "vexmor/commands/report_output.h"
#include "vexmor/text/library_texts.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

std::string CountriesJson() {
    nlohmann::json rows = nlohmann::json::array();
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        const CountryInfo& row = *CountryAt(i);
        rows.push_back({{"id", row.id},
                        {"name", CountryName(row.id)},
                        {"callingCode", row.callingCode},
                        {"accessPrefix", row.accessPrefix}});
    }
    return JsonText(rows);
}

std::string CountriesRow(const std::string& id, const std::string& name, const std::string& calling,
                         const std::string& access) {
    return FitColumns(id, 4, true) + "  " + FitColumns(TerminalSafe(name), 50, true) + "  " +
           FitColumns(calling, 7, true) + "  " + access + '\n';
}

std::string CountriesText() {
    std::string text = CountriesRow("ID", "NAME", "CALLING", "ACCESS PREFIX");
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        const CountryInfo& row = *CountryAt(i);
        text += CountriesRow(std::to_string(row.id), CountryName(row.id), row.callingCode, row.accessPrefix);
    }
    return text;
}

constexpr OutputFormat<std::string (*)()> kCountriesFormats[] = {
    {"text", "", ToTerminal::Yes, &CountriesText},
    {"json", "", ToTerminal::Yes, &CountriesJson},
};

}  // namespace

int RunCountries(const CountriesOptions& options) {
    const auto* render = RendererFor(kCountriesFormats, options.format, options.output);
    return render != nullptr && WriteReport(options.output, (*render)()) ? kExitOk : kExitUsage;
}

int RunName(const NameOptions& options) {
    const CountryInfo* country = ResolveCountry(options.country);
    if (country == nullptr) return kExitUsage;
    std::cout << CountryName(country->id) << '\n';
    return kExitOk;
}

void AddCountriesCommands(CLI::App& app, int& status) {
    auto [countries, listOptions] =
        AddCommand(app, status, "countries", "List the 236 countries: identifier, name, calling code, access prefix",
                   &RunCountries);
    AddFormatOption(*countries, listOptions->format, kCountriesFormats);
    AddJsonAlias(*countries, listOptions->format);
    AddOutputOption(*countries, listOptions->output);

    auto [name, nameOptions] = AddCommand(app, status, "name", "Print the name of a country", &RunName);
    name->add_option("COUNTRY", nameOptions->country, "Country identifier (1000-1235) or name, in any letter case")
        ->required();
}

}  // namespace vexmor::tool
