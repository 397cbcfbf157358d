// Writes the JSON Schema of show's and matrix's answers: its template, with
// what the library's own tables bound filled in, the countries from the
// country table and each text's length from the record's field sizes, so that
// neither is written down a second time.
//   vexmor_answers_schema TEMPLATE OUT
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "country/country_table.h"
#include "vexmor/model/record_fields.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace vexmor::tool::model;

// Each text of the answers, by its definition in the template, and the bytes
// its field keeps: no more characters than that, whatever their encoding.
constexpr std::pair<const char*, std::size_t> kTexts[] = {
    {"officeNameText", kOfficeNameBytes}, {"numberText", kNumberBytes},   {"dialPrefixText", kDialPrefixBytes},
    {"addressText", kAddressBytes},       {"webSiteText", kWebSiteBytes}, {"taxText", kTaxBytes},
};

// The template's definition `name`, which it must have: a template without
// it would give a schema that bounds nothing there.
Json& Definition(Json& schema, const char* name) {
    Json& defs = schema.at("$defs");
    if (!defs.contains(name)) throw std::runtime_error(std::string("the template has no $defs/") + name);
    return defs[name];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vexmor_answers_schema TEMPLATE OUT\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error(std::string(argv[1]) + ": " + std::strerror(errno));
        Json schema = Json::parse(in);
        Json ids = Json::array();
        for (std::int32_t i = 0; i < vexmor::CountryCount(); ++i) ids.push_back(vexmor::CountryAt(i)->id);
        Definition(schema, "countryId")["enum"] = std::move(ids);
        for (const auto& [name, bytes] : kTexts) Definition(schema, name)["maxLength"] = bytes;
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << schema.dump(2) << '\n';
        out.close();
        if (!out) throw std::runtime_error(std::string(argv[2]) + ": " + std::strerror(errno));
    } catch (const std::exception& error) {
        std::cerr << "vexmor_answers_schema: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
