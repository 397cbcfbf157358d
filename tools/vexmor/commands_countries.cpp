// vexmor countries, vexmor name: the compiled-in country catalogue.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "vexmor/commands.h"
#include "vexmor/country_argument.h"
#include "vexmor/library_texts.h"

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
        std::cout << rows.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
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

void AddCountriesCommands(CLI::App& app, int& status) {
    auto* countries =
        app.add_subcommand("countries", "List the 236 countries: identifier, name, calling code, access prefix");
    auto json = std::make_shared<bool>(false);
    countries->add_flag("--json", *json, "Print the list as JSON");
    countries->callback([&status, json] {
        PrintCountries(*json);
        status = EXIT_OK;
    });

    auto* name = app.add_subcommand("name", "Print the name of a country");
    auto country = std::make_shared<std::string>();
    name->add_option("COUNTRY", *country, "Country identifier (1000-1235) or name, in any letter case")->required();
    name->callback([&status, country] {
        try {
            std::cout << CountryName(ResolveCountry(*country).id) << '\n';
            status = EXIT_OK;
        } catch (const UnknownCountry& unknown) {
            std::cerr << "vexmor: " << unknown.what() << '\n';
            status = EXIT_USAGE;
        }
    });
}

}  // namespace vexmor::tool
