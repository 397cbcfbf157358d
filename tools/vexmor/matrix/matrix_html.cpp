// The matrix as one self-contained HTML page: no scripts or styles from the
// network, readable on screen and in print, each cell coloured by its kind.
// The header row and the country column stay in view while scrolling, a
// search box narrows the rows to matching countries, and countries whose whole
// row is the same can be folded into the first of them.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "vexmor/matrix/contact_map.h"
#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/matrix/html_page.h"

namespace vexmor::tool {
namespace {

const char kStyle[] = R"(
.legend { display: flex; gap: 14px; flex-wrap: wrap; margin: 0 0 12px; padding: 0; list-style: none; }
.legend li { display: flex; align-items: center; gap: 6px; }
.swatch { width: 14px; height: 14px; border-radius: 3px; border: 1px solid #0002; display: inline-block; }
.summary { margin: 0 0 16px; }
.summary td, .summary th { padding: 2px 10px 2px 0; text-align: left; }
.controls { display: flex; gap: 18px; align-items: center; margin: 0 0 12px; }
.controls input[type=search] { font: inherit; padding: 4px 8px; width: 260px; }
#shown { color: #555; }
table.matrix { border-collapse: separate; border-spacing: 0; font-size: 12px; }
.matrix th, .matrix td { border-right: 1px solid #d5d9e0; border-bottom: 1px solid #d5d9e0; padding: 4px 6px; vertical-align: top; }
.matrix thead th { position: sticky; top: 0; background: #2d3a4f; color: #fff; font-weight: 600; z-index: 2; }
.matrix thead th:first-child { left: 0; z-index: 3; }
.matrix tbody th { position: sticky; left: 0; z-index: 1; text-align: left; background: #f4f6f9; font-weight: 500; min-width: 130px; max-width: 190px; }
.matrix td { min-width: 118px; }
.matrix td .address { font-family: inherit; font-size: 11px; max-width: 200px; word-break: break-word; }
.default { color: #8a5a00; }
.same { display: none; color: #2d3a4f; font-size: 11px; font-weight: 600; }
#group-rows:checked ~ table.matrix:not(.searching) tr.repeat { display: none; }
#group-rows:checked ~ table.matrix:not(.searching) .same { display: block; }
@media print { .controls { display: none; } .matrix thead th, .matrix tbody th { position: static; } }
)";

// Filters the rows as the user types: a row stays when its country's name or
// identifier contains what is typed, in any case. While searching, folded
// rows are shown too, so that every matching country is in view.
const char kScript[] = R"(
(function () {
  var box = document.getElementById('search');
  var table = document.querySelector('table.matrix');
  var shown = document.getElementById('shown');
  var rows = Array.prototype.slice.call(table.tBodies[0].rows);
  rows.forEach(function (row) { row.searchText = row.getAttribute('data-country').toLowerCase(); });
  function filter() {
    var wanted = box.value.trim().toLowerCase();
    var count = 0;
    table.classList.toggle('searching', wanted !== '');
    rows.forEach(function (row) {
      var hit = wanted === '' || row.searchText.indexOf(wanted) !== -1;
      row.hidden = !hit;
      if (hit) count++;
    });
    shown.textContent = wanted === '' ? '' : count + ' of ' + rows.length + ' countries';
  }
  box.addEventListener('input', filter);
  filter();
})();
)";

constexpr std::array<CellKind, kCellKindCount> kLegend = {CellKind::Local, CellKind::Abroad, CellKind::Builtin,
                                                          CellKind::Empty};

std::string CellHtml(const MatrixCell& cell, bool address) {
    const std::string kind = CellKindName(cell.kind);
    if (cell.kind == CellKind::Empty) {
        std::string office = cell.office.empty() ? "" : "<span class=\"office\">" + HtmlEscape(cell.office) + "</span>";
        return "<td class=\"empty\" data-kind=\"empty\">" + office + "<span class=\"text\">(none)</span></td>";
    }
    std::string html = "<td class=\"" + kind + "\" data-kind=\"" + kind + "\" title=\"" + kind + ", office country " +
                       std::to_string(cell.officeCountry) + "\">";
    html += "<span class=\"office\">" + HtmlEscape(cell.office.empty() ? "(no office name)" : cell.office) + "</span>";
    if (address) {
        html += "<span class=\"text address\">" + HtmlEscape(cell.text) + "</span>";
    } else {
        // The prefix and the number are dialled as one: never broken apart or inside.
        const std::string prefix =
            cell.dialPrefix.empty() ? "" : "<span class=\"prefix\">" + HtmlEscape(cell.dialPrefix) + "</span>";
        html += "<span class=\"text number\">" + prefix + HtmlEscape(cell.text) + "</span>";
    }
    if (cell.tollFree) html += "<span class=\"free\">toll-free</span>";
    return html + "</td>";
}

// Everything a customer of the row's country is given, as one comparable text.
std::string RowContent(const MatrixRow& row) {
    std::string key;
    for (const MatrixCell& cell : row.cells) {
        key += std::string(CellKindName(cell.kind)) + '\x1f' + cell.office + '\x1f' +
               std::to_string(cell.officeCountry) + '\x1f' + (cell.tollFree ? "1" : "0") + '\x1f' + cell.dialPrefix +
               '\x1f' + cell.raw + '\x1e';
    }
    return key + row.webSite +
           (row.defaultWebSite ? "\x1f"
                                 "default"
                               : "");
}

// For each row, the index of the first row with the same content, and how many rows share it.
struct RowGroups {
    std::vector<std::size_t> first;
    std::vector<std::size_t> size;
    std::size_t distinct = 0;
};

RowGroups GroupRows(const ContactMatrix& matrix) {
    RowGroups groups;
    groups.first.resize(matrix.rows.size());
    groups.size.assign(matrix.rows.size(), 0);
    std::map<std::string, std::size_t> firstOf;
    for (std::size_t i = 0; i < matrix.rows.size(); ++i) {
        const auto [at, added] = firstOf.emplace(RowContent(matrix.rows[i]), i);
        groups.first[i] = at->second;
        ++groups.size[at->second];
        if (added) ++groups.distinct;
    }
    return groups;
}

}  // namespace

std::string RenderMatrixHtml(const ContactMatrix& matrix) {
    std::array<int, 4> counts{};
    for (const MatrixRow& row : matrix.rows) {
        for (const MatrixCell& cell : row.cells) ++counts[static_cast<std::size_t>(cell.kind)];
    }
    const RowGroups groups = GroupRows(matrix);
    std::string html = HtmlPageStart("VEXMOR contact matrix", std::string(kHtmlBaseStyle) + kStyle);
    html += "<h1>Contact matrix</h1>\n";
    if (!matrix.profilePath.empty())
        html += "<p class=\"profile\">Profile: " + HtmlEscape(matrix.profilePath) + "</p>\n";
    html += MatrixMapHtml(matrix);
    html += "<ul class=\"legend\">";
    for (const CellKind kind : kLegend) {
        html += "<li><span class=\"swatch " + std::string(CellKindName(kind)) + "\"></span>" + CellKindMeaning(kind) +
                "</li>";
    }
    html += "</ul>\n<table class=\"summary\"><tr>";
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const std::string kind = CellKindName(kLegend[k]);
        html += "<th>" + kind + "</th><td id=\"count-" + kind + "\">" + std::to_string(counts[k]) + "</td>";
    }
    html += "</tr></table>\n";
    // The checkbox stands before the table so that the style alone can fold
    // rows, also where scripts are off; the search box needs the script.
    html += "<input type=\"checkbox\" id=\"group-rows\"><label for=\"group-rows\"> Group identical rows (" +
            std::to_string(matrix.rows.size()) + " countries, " + std::to_string(groups.distinct) +
            " different rows)</label>\n";
    html +=
        "<div class=\"controls\"><input type=\"search\" id=\"search\" placeholder=\"Country name or identifier\" "
        "aria-label=\"Search countries\"><span id=\"shown\" aria-live=\"polite\"></span></div>\n";
    html += "<table class=\"matrix\">\n<thead><tr><th>Country</th>";
    for (const char* column : kContactColumns) html += "<th>" + std::string(column) + "</th>";
    html += "<th>Web site</th></tr></thead>\n<tbody>\n";
    for (std::size_t i = 0; i < matrix.rows.size(); ++i) {
        const MatrixRow& row = matrix.rows[i];
        const std::string id = std::to_string(row.country);
        const bool repeat = groups.first[i] != i;
        html +=
            "<tr id=\"country-" + id + "\" data-country=\"" + id + " " + HtmlEscape(row.name) + "\"" +
            (repeat ? " class=\"repeat\" data-same-as=\"" + std::to_string(matrix.rows[groups.first[i]].country) + "\""
                    : "") +
            "><th><span class=\"id\">" + id + "</span> " + HtmlEscape(row.name);
        if (!repeat && groups.size[i] > 1) {
            html += "<span class=\"same\">" + std::to_string(groups.size[i]) + " countries get the same</span>";
        }
        html += "</th>";
        for (std::size_t c = 0; c < row.cells.size(); ++c) html += CellHtml(row.cells[c], IsAddressColumn(c));
        html += std::string("<td") + (row.defaultWebSite ? " class=\"default\" title=\"default web address\"" : "") +
                ">" + HtmlEscape(row.webSite) + "</td></tr>\n";
    }
    html += "</tbody>\n</table>\n";
    return html + HtmlPageEnd(kScript + MatrixMapScript(matrix));
}

}  // namespace vexmor::tool
