// The changes between two profiles as one self-contained page, for a review
// or a build's artifacts: every affected country listed by name.
#include <string>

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
.before { background: #f9d6d5; font-family: ui-monospace, Consolas, monospace; white-space: pre-wrap; }
.after { background: #dff3e4; font-family: ui-monospace, Consolas, monospace; white-space: pre-wrap; }
.countries { max-width: 420px; }
.countries summary { cursor: pointer; }
.nothing { color: #0b6b3a; font-weight: 600; }
)";

std::string CountriesHtml(const std::vector<std::uint16_t>& ids) {
    std::string names;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        names += (i == 0 ? "" : ", ") + HtmlEscape(CountryName(ids[i])) + " <span class=\"id\">(" +
                 std::to_string(ids[i]) + ")</span>";
    }
    const std::string count = Plural(ids.size(), "country", "countries");
    // A long list folds away behind its count; the page stays readable.
    if (ids.size() <= 6) return count + ": " + names;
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
    html +=
        "<table class=\"changes\">\n<thead><tr><th>Contact</th><th>Countries</th><th>Old</th><th>New</th></tr>"
        "</thead>\n<tbody>\n";
    for (const ProfileChange& change : changes) {
        html += "<tr><th>" + HtmlEscape(change.what) + "</th><td class=\"countries\">" +
                CountriesHtml(change.countries) + "</td><td class=\"before\">" + HtmlEscape(change.before) +
                "</td><td class=\"after\">" + HtmlEscape(change.after) + "</td></tr>\n";
    }
    html += "</tbody>\n</table>\n";
    return html + HtmlPageEnd();
}

}  // namespace vexmor::tool
