// The matrix for a terminal and for CSV consumers.
#include <cctype>
#include <cstdio>
#include <string>

#include "vexmor/contact_matrix.h"
#include "vexmor/terminal_text.h"

namespace vexmor::tool {
namespace {

constexpr std::size_t kCellWidth = 18;

// One letter for the kind, then the office: "L Example GmbH".
std::string Short(const MatrixCell& cell) {
    std::string text;
    switch (cell.kind) {
        case CellKind::Local: text = "L " + TerminalSafe(cell.office); break;
        case CellKind::Abroad: text = "A " + TerminalSafe(cell.office); break;
        case CellKind::Builtin: text = "B " + TerminalSafe(cell.office); break;
        case CellKind::Empty: text = "- (empty)"; break;
    }
    return FitColumns(text, kCellWidth, false);
}

std::string Pad(const std::string& text, std::size_t width) {
    return FitColumns(text, width, true);
}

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

std::string RenderMatrixText(const ContactMatrix& matrix) {
    std::string out = "Profile: " + TerminalSafe(matrix.profilePath) + "\n";
    out += "L local, A from abroad, B built-in office, - empty; * after the web site: the default address\n\n";
    out += Pad("ID", 5) + Pad("COUNTRY", 24);
    for (const char* heading : kContactHeadings) out += Pad(heading, kCellWidth + 1);
    out += "WEB SITE\n";
    for (const MatrixRow& row : matrix.rows) {
        out += Pad(std::to_string(row.country), 5) + FitColumns(TerminalSafe(row.name), 23, true) + " ";
        for (const MatrixCell& cell : row.cells) out += Pad(Short(cell), kCellWidth + 1);
        out += TerminalSafe(row.webSite) + (row.defaultWebSite ? " *" : "") + "\n";
    }
    return out;
}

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
