// The matrix as one self-contained HTML page: no scripts or styles from the
// network, readable on screen and in print, each cell coloured by its kind.
#include <array>
#include <string>

#include "vexmor/contact_matrix.h"

namespace vexmor::tool {
namespace {

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

const char kStyle[] = R"(
body { font: 13px/1.35 system-ui, "Segoe UI", Helvetica, Arial, sans-serif; margin: 24px; color: #1d2330; background: #fff; }
h1 { font-size: 20px; margin: 0 0 4px; }
.profile { color: #555; margin: 0 0 16px; word-break: break-all; }
.legend { display: flex; gap: 14px; flex-wrap: wrap; margin: 0 0 12px; padding: 0; list-style: none; }
.legend li { display: flex; align-items: center; gap: 6px; }
.swatch { width: 14px; height: 14px; border-radius: 3px; border: 1px solid #0002; display: inline-block; }
.summary { margin: 0 0 16px; }
.summary td, .summary th { padding: 2px 10px 2px 0; text-align: left; }
table.matrix { border-collapse: collapse; font-size: 12px; }
.matrix th, .matrix td { border: 1px solid #d5d9e0; padding: 4px 6px; vertical-align: top; }
.matrix thead th { position: sticky; top: 0; background: #2d3a4f; color: #fff; font-weight: 600; z-index: 1; }
.matrix thead tr.services th { top: 0; }
.matrix tbody th { text-align: left; background: #f4f6f9; font-weight: 500; min-width: 130px; max-width: 190px; }
.matrix td { min-width: 118px; max-width: 180px; }
.office { font-weight: 600; display: block; }
.text { display: block; font-family: ui-monospace, Consolas, monospace; word-break: break-word; }
.prefix { color: #4a5a78; }
td[data-kind] .text.address { font-family: inherit; font-size: 11px; }
.free { color: #0b6b3a; font-size: 11px; }
.local { background: #dff3e4; }
.abroad { background: #dde9fb; }
.built-in { background: #fff1c9; }
.empty { background: #f9d6d5; color: #8a1c1c; }
.default { color: #8a5a00; }
.id { color: #667; font-variant-numeric: tabular-nums; }
)";

const std::array<std::pair<const char*, const char*>, 4> kLegend = {{
    {"local", "Local office: the number is dialled as it stands"},
    {"abroad", "Office abroad: the prefix is dialled first"},
    {"built-in", "Built-in office of the library"},
    {"empty", "Empty: the customer gets no number or address"},
}};

std::string CellHtml(const MatrixCell& cell, bool address) {
    const std::string kind = CellKindName(cell.kind);
    if (cell.kind == CellKind::Empty) {
        std::string office = cell.office.empty() ? "" : "<span class=\"office\">" + Escape(cell.office) + "</span>";
        return "<td class=\"empty\" data-kind=\"empty\">" + office + "<span class=\"text\">(none)</span></td>";
    }
    std::string html = "<td class=\"" + kind + "\" data-kind=\"" + kind + "\" title=\"" + kind + ", office country " +
                       std::to_string(cell.officeCountry) + "\">";
    html += "<span class=\"office\">" + Escape(cell.office.empty() ? "(no office name)" : cell.office) + "</span>";
    if (address) {
        html += "<span class=\"text address\">" + Escape(cell.text) + "</span>";
    } else {
        const std::string prefix =
            cell.dialPrefix.empty() ? "" : "<span class=\"prefix\">" + Escape(cell.dialPrefix) + "</span>";
        html += "<span class=\"text\">" + prefix + Escape(cell.text) + "</span>";
    }
    if (cell.tollFree) html += "<span class=\"free\">toll-free</span>";
    return html + "</td>";
}

}  // namespace

std::string RenderMatrixHtml(const ContactMatrix& matrix) {
    std::array<int, 4> counts{};
    for (const MatrixRow& row : matrix.rows) {
        for (const MatrixCell& cell : row.cells) ++counts[static_cast<std::size_t>(cell.kind)];
    }
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>VEXMOR contact matrix</title>\n<style>" +
        std::string(kStyle) + "</style>\n</head>\n<body>\n";
    html += "<h1>Contact matrix</h1>\n<p class=\"profile\">Profile: " + Escape(matrix.profilePath) + "</p>\n";
    html += "<ul class=\"legend\">";
    for (const auto& [kind, text] : kLegend) {
        html += "<li><span class=\"swatch " + std::string(kind) + "\"></span>" + text + "</li>";
    }
    html += "</ul>\n<table class=\"summary\"><tr>";
    for (std::size_t k = 0; k < counts.size(); ++k) {
        html += "<th>" + std::string(kLegend[k].first) + "</th><td id=\"count-" + kLegend[k].first + "\">" +
                std::to_string(counts[k]) + "</td>";
    }
    html += "</tr></table>\n";
    html += "<table class=\"matrix\">\n<thead><tr><th>Country</th>";
    for (const char* column : kContactColumns) html += "<th>" + std::string(column) + "</th>";
    html += "<th>Web site</th></tr></thead>\n<tbody>\n";
    for (const MatrixRow& row : matrix.rows) {
        html += "<tr id=\"country-" + std::to_string(row.country) + "\"><th><span class=\"id\">" +
                std::to_string(row.country) + "</span> " + Escape(row.name) + "</th>";
        for (std::size_t c = 0; c < row.cells.size(); ++c) html += CellHtml(row.cells[c], c % 5 == 4);
        html += std::string("<td") + (row.defaultWebSite ? " class=\"default\" title=\"default web address\"" : "") +
                ">" + Escape(row.webSite) + "</td></tr>\n";
    }
    html += "</tbody>\n</table>\n</body>\n</html>\n";
    return html;
}

}  // namespace vexmor::tool
