// The matrix for spreadsheets and scripts: every field of the record.
#include <cctype>
#include <string>

#include "vexmor/matrix/contact_matrix.h"

namespace vexmor::tool {
namespace {

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

// Every field of the record, one row per country, quoted as RFC 4180 has it.
std::string RenderMatrixCsv(const ContactMatrix& matrix) {
    std::string out = "country_id,country_name";
    for (const char* column : kContactColumns) {
        std::string key(column);
        for (char& c : key) c = (c == ' ') ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* field :
             {"_kind", "_office", "_office_country", "_local", "_toll_free", "_dial_prefix", "_text"}) {
            out += "," + key + field;
        }
    }
    out += ",web_site,web_site_is_default\r\n";
    for (const MatrixRow& row : matrix.rows) {
        out += std::to_string(row.country) + "," + CsvField(row.name);
        for (const MatrixCell& cell : row.cells) {
            const bool written = cell.officeCountry != 0;
            out += std::string(",") + CellKindName(cell.kind) + "," + CsvField(cell.office) + "," +
                   std::to_string(cell.officeCountry) + "," + (written ? (cell.local ? "1" : "0") : "") + "," +
                   (written ? (cell.tollFree ? "1" : "0") : "") + "," + CsvField(cell.dialPrefix) + "," +
                   CsvField(cell.raw);
        }
        out += "," + CsvField(row.webSite) + "," + (row.defaultWebSite ? "1" : "0") + "\r\n";
    }
    return out;
}

}  // namespace vexmor::tool
