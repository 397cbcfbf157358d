#include "vexmor/commands/answers_json.h"

#include "contacts/office_keys.h"
#include "vexmor/commands/json_output.h"
#include "vexmor/text/contact_names.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool {
namespace {

// The library's 0/1 flags as JSON's booleans.
nlohmann::json Office(const std::string& name, uint16_t country, int32_t northAmerica, int32_t local) {
    return {
        {"office", name}, {"officeCountry", country}, {"officeNorthAmerica", northAmerica != 0}, {"local", local != 0}};
}

}  // namespace

nlohmann::json CountryAnswerJson(const InternationalData& record) {
    nlohmann::json out = {{"country", record.Country},
                          {"name", CountryName(record.Country)},
                          {"northAmerica", record.NorthAmerica != 0},
                          {"webSite", FieldText(record.WebSite)},
                          {"taxInformation", FieldText(record.TaxInformation)}};
    for (std::size_t s = 0; s < kServiceCount; ++s) {
        const ContactInfo& set = ServiceContacts(record, s);
        nlohmann::json service;
        for (std::size_t i = 0; i < kNumbersPerService; ++i) {
            const NumberInfo& n = ServiceNumber(set, i);
            nlohmann::json entry = Office(FieldText(n.OfficeName), n.OfficeCountry, n.OfficeNorthAmerica, n.Local);
            entry["tollFree"] = n.TollFree != 0;
            entry["number"] = FieldText(n.Number);
            entry["dialPrefix"] = FieldText(n.DialPrefix);
            service[JsonMemberName(NumberName(i))] = entry;
        }
        const AddressInfo& a = set.MailAddress;
        nlohmann::json address = Office(FieldText(a.OfficeName), a.OfficeCountry, a.OfficeNorthAmerica, a.Local);
        address["address"] = FieldText(a.Address);
        address["lines"] = AddressLines(address["address"].get_ref<const std::string&>());
        service[JsonMemberName(OfficeWordText(OfficeWord::MailAddress))] = address;
        out[JsonMemberName(ServiceName(s))] = service;
    }
    return out;
}

std::string RenderMatrixJson(const ContactMatrix& matrix) {
    nlohmann::json countries = nlohmann::json::array();
    for (const MatrixRow& row : matrix.rows) countries.push_back(CountryAnswerJson(row.record));
    nlohmann::json out = {{"countries", std::move(countries)}};
    if (!matrix.profilePath.empty()) out["profile"] = matrix.profilePath;
    return JsonText(out);
}

}  // namespace vexmor::tool
