// vexmor show: everything the library gives one country under a profile.
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "contacts/office_keys.h"
#include "vexmor/commands/answers_json.h"
#include "vexmor/commands/command_setup.h"
#include "vexmor/commands/commands.h"
#include "vexmor/commands/country_argument.h"
#include "vexmor/commands/json_output.h"
#include "vexmor/commands/output_format.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/commands/report_output.h"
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

// What a show prints: one country's record under a profile.
struct ShowReport {
    const std::string& profile;
    const CountryInfo& country;
    const InternationalData& record;
};

// A label's column, then the rest of the line.
std::string Labelled(std::string_view label, const std::string& rest) {
    return "  " + FitColumns(label, 8, true) + " " + rest + '\n';
}

std::string ShowText(const ShowReport& report) {
    const InternationalData& record = report.record;
    std::string text = CountryName(report.country.id) + " (" + std::to_string(report.country.id) + ") under " +
                       TerminalSafe(report.profile) + '\n';
    for (std::size_t service = 0; service < kServiceCount; ++service) {
        const ContactInfo* set = &ServiceContacts(record, service);
        text += "\n" + std::string(ServiceName(service)) + '\n';
        for (std::size_t i = 0; i < kNumbersPerService; ++i) {
            const NumberInfo& n = ServiceNumber(*set, i);
            std::string number = TerminalSafe(FieldText(n.Number));
            number = number.empty() ? "(none)" : TerminalSafe(FieldText(n.DialPrefix)) + number;
            if (n.TollFree != 0) number += " (toll-free)";
            // A number may hold any UTF-8 text: padded to its columns on a terminal.
            text += Labelled(NumberName(i), FitColumns(number, std::max<std::size_t>(DisplayWidth(number), 32), true) +
                                                " " + Served(FieldText(n.OfficeName), n.OfficeCountry, n.Local));
        }
        const AddressInfo& a = set->MailAddress;
        std::string address = TerminalSafe(FieldText(a.Address));
        for (std::size_t at = address.find('|'); at != std::string::npos; at = address.find('|', at)) {
            address.replace(at, 1, " / ");
        }
        text += Labelled(AddressName(), address.empty() ? "(none)" : address);
        text += Labelled("", Served(FieldText(a.OfficeName), a.OfficeCountry, a.Local));
    }
    return text + "\nWeb site  " + TerminalSafe(FieldText(record.WebSite)) + "\nTax       " +
           TerminalSafe(FieldText(record.TaxInformation)) + '\n';
}

std::string ShowJson(const ShowReport& report) {
    return JsonText(ShowRecordJson(report.profile, report.record));
}

constexpr OutputFormat<std::string (*)(const ShowReport&)> kShowFormats[] = {
    {"text", "", ToTerminal::Yes, &ShowText},
    {"json", "the whole record, as matrix --format json gives a country", ToTerminal::Yes, &ShowJson},
};

}  // namespace

nlohmann::json ShowRecordJson(const std::string& profile, const InternationalData& record) {
    nlohmann::json out = CountryAnswerJson(record);
    out["profile"] = profile;
    return out;
}

int RunShow(const ShowOptions& options) {
    if (SaysArgumentsSwapped("show", options.profile, options.country)) return kExitUsage;
    const CountryInfo* country = ResolveCountry(options.country);
    if (country == nullptr) return kExitUsage;
    const auto* render = RendererFor(kShowFormats, options.format, options.output);
    if (render == nullptr) return kExitUsage;
    const std::shared_ptr<const model::ProfileModel> profile = LoadProfile(options.profile);
    if (!profile) return kExitUsage;
    const ShowReport report{options.profile, *country, profile->AnswerFor(*country).record};
    const std::string text = (*render)(report);
    return WriteReport(options.output, text) ? kExitOk : kExitUsage;
}

void AddShowCommand(CLI::App& app, int& status) {
    auto [show, options] =
        AddCommand(app, status, "show", "Show what the library gives one country under a profile", &RunShow);
    AddProfileArgument(*show, options->profile);
    show->add_option("COUNTRY", options->country, "Country identifier (1000-1235) or name, in any letter case")
        ->required();
    AddFormatOption(*show, options->format, kShowFormats);
    AddJsonAlias(*show, options->format);
    AddOutputOption(*show, options->output);
}

}  // namespace vexmor::tool
