// vexmor countries, vexmor name: the compiled-in country catalogue.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "vexmor/commands/command_setup.h"
#include "vexmor/commands/commands.h"
#include "vexmor/commands/country_argument.h"
#include "vexmor/commands/json_output.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool {
namespace {

void PrintCountries(bool json) {
    if (json) {
        nlohmann::json rows = nlohmann::json::array();
        for (std::int32_t i = 0; i < CountryCount(); ++i) {
            const CountryInfo& row = *CountryAt(i);
            rows.push_back({{"id", row.id},
                            {"name", CountryName(row.id)},
                            {"callingCode", row.callingCode},
                            {"accessPrefix", row.accessPrefix}});
        }
        std::cout << JsonText(rows);
        return;
    }
    std::printf("%-4s  %-50s  %-7s  %s\n", "ID", "NAME", "CALLING", "ACCESS PREFIX");
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        const CountryInfo& row = *CountryAt(i);
        std::printf("%-4u  %-50s  %-7s  %s\n", static_cast<unsigned>(row.id), CountryName(row.id).c_str(),
                    row.callingCode, row.accessPrefix);
    }
}

}  // namespace

int RunCountries(const CountriesOptions& options) {
    PrintCountries(options.json);
    return kExitOk;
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
    countries->add_flag("--json", listOptions->json, "Print the list as JSON");

    auto [name, nameOptions] = AddCommand(app, status, "name", "Print the name of a country", &RunName);
    name->add_option("COUNTRY", nameOptions->country, "Country identifier (1000-1235) or name, in any letter case")
        ->required();
}

}  // namespace vexmor::tool
