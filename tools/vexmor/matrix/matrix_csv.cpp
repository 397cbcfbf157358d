// The matrix for spreadsheets and scripts: every field of the record.
#include <cctype>
#include <string>
#include <string_view>

#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

// A spreadsheet runs a cell that starts with one of these as a formula (or
// with a tab or CR, which TerminalSafe has already written as \x09, \x0d).
constexpr std::string_view kFormulaStarts = "=+-@";

// One field of profile text: terminal-safe, as a CSV is as often read in a
// terminal as in a spreadsheet; made inert with a leading ' where a
// spreadsheet would run it ("+49 30 ..." too: the usual way, which
// spreadsheets show as text); then quoted as RFC 4180 has it.
std::string CsvField(const std::string& raw) {
    std::string text = TerminalSafe(raw);
    if (!text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos) text.insert(0, 1, '\'');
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
