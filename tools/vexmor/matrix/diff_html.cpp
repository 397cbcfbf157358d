// The changes between two profiles as one self-contained page, for a review
// or a build's artifacts: a map of the countries whose answers change, then
// the same changes as the text, every affected country listed by name with
// what it dials.
#include <string>
#include <vector>

#include "vexmor/matrix/contact_map.h"
#include "vexmor/matrix/html_page.h"
#include "vexmor/matrix/profile_diff.h"
#include "vexmor/text/counted_words.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool {
namespace {

const char kStyle[] = R"(
table.changes { border-collapse: collapse; font-size: 12px; }
.changes th, .changes td { border: 1px solid #d5d9e0; padding: 4px 8px; vertical-align: top; text-align: left; }
.changes thead th { background: #2d3a4f; color: #fff; position: sticky; top: 0; }
.field { display: block; }
.label { color: #4a5a78; }
.before { background: #f9d6d5; font-family: ui-monospace, Consolas, monospace; white-space: pre-wrap; }
.after { background: #dff3e4; font-family: ui-monospace, Consolas, monospace; white-space: pre-wrap; }
.dialled { font-family: ui-monospace, Consolas, monospace; white-space: nowrap; }
.countries { max-width: 420px; }
.countries summary { cursor: pointer; }
.served { font-weight: 600; }
.nothing { color: #0b6b3a; font-weight: 600; }
)";

// Each field on its line, "number: 30 5550 183", from the side `value` picks.
std::string FieldsHtml(const std::vector<FieldChange>& fields, std::string FieldChange::*value) {
    std::string html;
    for (const FieldChange& field : fields) {
        html += "<span class=\"field\">";
        if (!field.label.empty()) html += "<span class=\"label\">" + HtmlEscape(field.label) + ":</span> ";
        html += HtmlEscape(field.*value) + "</span>";
    }
    return html;
}

std::string CountriesHtml(const ProfileChange& change) {
    std::string names;
    for (const ChangedCountry& country : change.countries) {
        if (!names.empty()) names += ", ";
        names +=
            HtmlEscape(CountryName(country.id)) + " <span class=\"id\">(" + std::to_string(country.id) + ")</span>";
        const std::string dialled = AsDialled(change, country);
        if (!dialled.empty()) names += " <span class=\"dialled\">" + HtmlEscape(dialled) + "</span>";
    }
    const std::string count = Plural(change.countries.size(), "country", "countries");
    // A long list folds away behind its count; the page stays readable.
    if (change.countries.size() <= 6) return count + ": " + names;
    return "<details><summary>" + count + "</summary>" + names + "</details>";
}

}  // namespace

std::string RenderDiffHtml(const ProfileDiff& diff) {
    const std::vector<ProfileChange>& changes = diff.changes;
    std::string html = HtmlPageStart("VEXMOR profile changes", std::string(kHtmlBaseStyle) + kStyle);
    html += "<h1>What changes for customers</h1>\n<p class=\"profile\">Old: " + HtmlEscape(diff.oldName) +
            "<br>New: " + HtmlEscape(diff.newName) + "</p>\n";
    if (changes.empty()) {
        html += "<p class=\"nothing\" id=\"no-change\">No change for any customer.</p>\n";
        return html + HtmlPageEnd();
    }
    html += "<p id=\"change-count\">" + Plural(changes.size(), "change") + "</p>\n";
    html += "<section class=\"map\">" + MapSvg(ChangeMapView(changes)) + "</section>\n";
    html +=
        "<table class=\"changes\">\n<thead><tr><th>Contact</th><th>Served by</th><th>Old</th><th>New</th>"
        "<th>Countries</th></tr></thead>\n<tbody>\n";
    for (const ProfileChange& change : changes) {
        const std::vector<FieldChange> fields = ChangedFields(change);
        html += "<tr><th>" + HtmlEscape(ChangeTitle(change)) + "</th><td class=\"served\">" +
                HtmlEscape(SharedOffice(change)) + "</td><td class=\"before\">" +
                FieldsHtml(fields, &FieldChange::before) + "</td><td class=\"after\">" +
                FieldsHtml(fields, &FieldChange::after) + "</td><td class=\"countries\">" + CountriesHtml(change) +
                "</td></tr>\n";
    }
    html += "</tbody>\n</table>\n";
    return html + HtmlPageEnd();
}

}  // namespace vexmor::tool
