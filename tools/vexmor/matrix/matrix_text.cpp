// The matrix for a terminal: one line per country, a letter and an office per
// contact.
#include <cstdio>
#include <string>

#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/text/terminal_text.h"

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

}  // namespace

std::string RenderMatrixText(const ContactMatrix& matrix) {
    std::string out = matrix.profilePath.empty() ? "" : "Profile: " + TerminalSafe(matrix.profilePath) + "\n";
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

}  // namespace vexmor::tool
