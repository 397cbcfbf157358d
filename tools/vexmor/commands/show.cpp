// vexmor show: everything the library gives one country under a profile.
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "contacts/office_keys.h"
#include "vexmor/commands/command_setup.h"
#include "vexmor/commands/commands.h"
#include "vexmor/commands/country_argument.h"
#include "vexmor/commands/json_output.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/commands/show_json.h"
#include "vexmor/matrix/country_answers.h"
#include "vexmor/text/contact_names.h"
#include "vexmor/text/library_texts.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

std::string Served(const std::string& office, uint16_t country, int32_t local) {
    const std::string name = office.empty() ? "(office without a name)" : TerminalSafe(office);
    return name + " (" + CountryName(country) + "), " + (local != 0 ? "local" : "from abroad");
}

void PrintText(const std::string& profile, const CountryInfo& country, const InternationalData& record) {
    std::printf("%s (%u) under %s\n", CountryName(country.id).c_str(), static_cast<unsigned>(country.id),
                TerminalSafe(profile).c_str());
    for (std::size_t service = 0; service < kServiceCount; ++service) {
        const ContactInfo* set = &ServiceContacts(record, service);
        std::printf("\n%s\n", std::string(ServiceName(service)).c_str());
        for (std::size_t i = 0; i < kNumbersPerService; ++i) {
            const NumberInfo& n = ServiceNumber(*set, i);
            std::string number = TerminalSafe(FieldText(n.Number));
            number = number.empty() ? "(none)" : FieldText(n.DialPrefix) + number;
            if (n.TollFree != 0) number += " (toll-free)";
            // Columns in characters: a number may hold any UTF-8 text.
            if (DisplayWidth(number) < 32) number.append(32 - DisplayWidth(number), ' ');
            std::printf("  %-8s %s %s\n", std::string(NumberName(i)).c_str(), number.c_str(),
                        Served(FieldText(n.OfficeName), n.OfficeCountry, n.Local).c_str());
        }
        const AddressInfo& a = set->MailAddress;
        std::string address = TerminalSafe(FieldText(a.Address));
        for (std::size_t at = address.find('|'); at != std::string::npos; at = address.find('|', at)) {
            address.replace(at, 1, " / ");
        }
        std::printf("  %-8s %s\n  %-8s %s\n", AddressName().c_str(), address.empty() ? "(none)" : address.c_str(), "",
                    Served(FieldText(a.OfficeName), a.OfficeCountry, a.Local).c_str());
    }
    std::printf("\nWeb site  %s\nTax       %s\n", TerminalSafe(FieldText(record.WebSite)).c_str(),
                TerminalSafe(FieldText(record.TaxInformation)).c_str());
}

nlohmann::json Office(const std::string& name, uint16_t country, int32_t northAmerica, int32_t local) {
    return {{"office", name}, {"officeCountry", country}, {"officeNorthAmerica", northAmerica}, {"local", local}};
}

}  // namespace

nlohmann::json ShowRecordJson(const std::string& profile, const InternationalData& record) {
    nlohmann::json out = {{"profile", profile},
                          {"country", record.Country},
                          {"northAmerica", record.NorthAmerica},
                          {"webSite", FieldText(record.WebSite)},
                          {"taxInformation", FieldText(record.TaxInformation)}};
    for (std::size_t s = 0; s < kServiceCount; ++s) {
        const ContactInfo* set = &ServiceContacts(record, s);
        nlohmann::json service;
        for (std::size_t i = 0; i < kNumbersPerService; ++i) {
            const NumberInfo& n = ServiceNumber(*set, i);
            nlohmann::json entry = Office(FieldText(n.OfficeName), n.OfficeCountry, n.OfficeNorthAmerica, n.Local);
            entry["tollFree"] = n.TollFree;
            entry["number"] = FieldText(n.Number);
            entry["dialPrefix"] = FieldText(n.DialPrefix);
            service[JsonMemberName(NumberName(i))] = entry;
        }
        const AddressInfo& a = set->MailAddress;
        nlohmann::json address = Office(FieldText(a.OfficeName), a.OfficeCountry, a.OfficeNorthAmerica, a.Local);
        address["address"] = FieldText(a.Address);
        service[JsonMemberName(OfficeWordText(OfficeWord::MailAddress))] = address;
        out[JsonMemberName(ServiceName(s))] = service;
    }
    return out;
}

int RunShow(const ShowOptions& options) {
    const CountryInfo* country = ResolveCountry(options.country);
    if (country == nullptr) return kExitUsage;
    const std::shared_ptr<const ProfileImage> image = LoadProfile(options.profile);
    if (!image) return kExitUsage;
    const CountryInfo* const countries[] = {country};
    const std::vector<CountryAnswer> answers = AnswerCountries(image, countries);
    const InternationalData& record = answers.front().record;
    if (options.json) {
        std::cout << JsonText(ShowRecordJson(options.profile, record));
    } else {
        PrintText(options.profile, *country, record);
    }
    return kExitOk;
}

void AddShowCommand(CLI::App& app, int& status) {
    auto [show, options] =
        AddCommand(app, status, "show", "Show what the library gives one country under a profile", &RunShow);
    AddProfileArgument(*show, options->profile);
    show->add_option("COUNTRY", options->country, "Country identifier (1000-1235) or name, in any letter case")
        ->required();
    show->add_flag("--json", options->json, "Print the whole record as JSON");
}

}  // namespace vexmor::tool
