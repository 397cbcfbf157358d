// A map view as SVG: the countries with a shape or a dot on Natural Earth's
// map, those without listed below it, and the legend beside that list. The
// profile's texts reach only element text and quoted attributes, escaped.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/map/world_places.h"
#include "vexmor/matrix/contact_map.h"
#include "vexmor/matrix/html_page.h"
#include "vexmor/text/country_wording.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

// The layout below the map, in grid units: a line of text, and where the
// legend and the list of countries not on the map start.
constexpr int kLine = 30;
constexpr int kMapTop = 40;
constexpr int kListColumn = 660;
constexpr std::size_t kListColumns = 3;

// Each line of `text` through `safe`: the lines of a title stay lines,
// where both escapings would write the line end as a control character.
std::string EachLine(std::string_view text, std::string (*safe)(std::string_view)) {
    std::string out;
    for (;;) {
        const std::size_t end = text.find('\n');
        out += safe(text.substr(0, end));
        if (end == std::string_view::npos) return out;
        out += '\n';
        text.remove_prefix(end + 1);
    }
}

std::string Stripes(const std::string& id, const char* colour) {
    return "<pattern id=\"" + id +
           "\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\" patternTransform=\"rotate(45)\">"
           "<rect width=\"8\" height=\"8\" fill=\"#ffffff\"/><rect width=\"4\" height=\"8\" fill=\"" +
           colour + "\"/></pattern>";
}

std::string Defs() {
    std::string defs = "<defs>";
    for (std::size_t i = 0; i < kMapPalette.size(); ++i) {
        defs += Stripes("map-stripes-" + std::to_string(i), kMapPalette[i]);
    }
    defs += Stripes("map-stripes", "#6b6b6b");
    defs +=
        "<pattern id=\"map-empty\" patternUnits=\"userSpaceOnUse\" width=\"10\" height=\"10\">"
        "<rect width=\"10\" height=\"10\" fill=\"#ffffff\"/><circle cx=\"5\" cy=\"5\" r=\"1.5\" fill=\"#777777\"/>"
        "</pattern></defs>";
    return defs;
}

std::string MarkAttributes(const MapMark& mark, std::string_view place) {
    return " data-country=\"" + std::to_string(mark.country) + "\" data-office=\"" + HtmlEscape(mark.office) +
           "\" data-kind=\"" + HtmlEscape(mark.kind) + "\" data-place=\"" + std::string(place) + "\" fill=\"" +
           HtmlEscape(mark.paint) + "\"";
}

std::string Title(const MapMark& mark) {
    return "<title>" + EachLine(mark.title, &HtmlEscape) + "</title>";
}

std::string Swatch(int x, int y, const std::string& paint) {
    return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"22\" height=\"22\" fill=\"" +
           HtmlEscape(paint) + "\" stroke=\"#4d4d4d\"/>";
}

std::string Label(int x, int y, const std::string& text) {
    return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + 18) + "\" fill=\"#1d2330\">" +
           HtmlEscape(text) + "</text>";
}

// "Barbuda (1020), drawn as Antigua (1007)": the text beside a listed country's swatch.
std::string ListedText(const MapMark& mark, const MapPlace& place) {
    std::string text = CountryLabel(mark.country);
    if (place.sharesWith != 0) text += ", drawn as " + CountryLabel(place.sharesWith);
    return text;
}

// The text of `text` as a JavaScript string literal that cannot end the
// <script> it stands in: quotes, backslashes, controls, <, > and & escaped.
std::string ScriptString(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // U+2028 and U+2029 end a line in older JavaScript.
        if (c == 0xE2 && i + 2 < text.size() && text[i + 1] == '\x80' &&
            (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
            out += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            i += 2;
        } else if (c < 0x20 || c == '<' || c == '>' || c == '&' || c == '"' || c == '\\' || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += text[i];
        }
    }
    return out + "\"";
}

}  // namespace

std::string MapSvg(const MapView& view) {
    const MapGrid grid = WorldMapGrid();
    std::string shapes;
    std::string dots;
    std::vector<std::pair<const MapMark*, MapPlace>> listed;
    for (const MapMark& mark : view.marks) {
        const MapPlace place = PlaceOf(mark.country);
        switch (place.kind) {
            case PlaceKind::Shape:
                shapes += "<path" + MarkAttributes(mark, "shape") + " d=\"" + std::string(place.path) + "\">" +
                          Title(mark) + "</path>\n";
                break;
            case PlaceKind::Dot:
                dots += "<circle" + MarkAttributes(mark, "dot") + " cx=\"" + std::to_string(place.x) + "\" cy=\"" +
                        std::to_string(place.y) + "\" r=\"6\">" + Title(mark) + "</circle>\n";
                break;
            case PlaceKind::Listed: listed.emplace_back(&mark, place); break;
        }
    }
    // The legend below the map, then the countries not on it, in three columns.
    const int below = kMapTop + grid.height + 20;
    const int listTop = below + static_cast<int>(std::max(view.legendRoom, view.legend.size())) * kLine + 20;
    const int listRows = static_cast<int>((listed.size() + kListColumns - 1) / kListColumns) + 1;
    const int height = listTop + listRows * kLine + 10;
    const std::string size = std::to_string(grid.width) + " " + std::to_string(height);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"world-map\" viewBox=\"0 0 " + size +
                      "\" width=\"" + std::to_string(grid.width / 2) + "\" height=\"" + std::to_string(height / 2) +
                      "\" font-family=\"system-ui, 'Segoe UI', Helvetica, Arial, sans-serif\" font-size=\"22\" "
                      "role=\"img\" aria-labelledby=\"map-caption\">\n<title id=\"map-caption\">" +
                      HtmlEscape(view.caption) + "</title>\n" + Defs() + "\n";
    svg += "<text id=\"map-heading\" x=\"20\" y=\"28\" font-weight=\"600\" fill=\"#1d2330\">" +
           HtmlEscape(view.caption) + "</text>\n";
    // Dots after the shapes, so that a shape never covers one.
    svg += "<g transform=\"translate(0 " + std::to_string(kMapTop) +
           ")\" stroke=\"#4d4d4d\" stroke-width=\"0.6\" stroke-linejoin=\"round\" fill-rule=\"evenodd\">\n" + shapes +
           dots + "</g>\n";
    svg +=
        "<g id=\"map-legend\" data-top=\"" + std::to_string(below) + "\" data-step=\"" + std::to_string(kLine) + "\">";
    for (std::size_t i = 0; i < view.legend.size(); ++i) {
        const int y = below + static_cast<int>(i) * kLine;
        svg += "<g class=\"key\">" + Swatch(20, y, view.legend[i].paint) + Label(52, y, view.legend[i].label) + "</g>";
    }
    svg += "</g>\n<g id=\"map-listed\">" + Label(20, listTop, "Not on the map:");
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const auto& [mark, place] = listed[i];
        const int x = 20 + static_cast<int>(i % kListColumns) * kListColumn;
        const int y = listTop + static_cast<int>(i / kListColumns + 1) * kLine;
        // The paint is the group's, for the swatch; the text keeps its own.
        svg += "<g" + MarkAttributes(*mark, "listed") + ">" + Title(*mark) + Swatch(x, y, mark->paint) +
               Label(x + 32, y, ListedText(*mark, place)) + "</g>\n";
    }
    return svg + "</g>\n</svg>\n";
}

std::string MapSvgDocument(const MapView& view) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + MapSvg(view);
}

std::string MapHtmlDocument(const MapView& view) {
    return HtmlPageStart("VEXMOR map: " + view.caption, kHtmlBaseStyle) + MapSvg(view) + HtmlPageEnd();
}

std::string MapViewsScriptData(const std::vector<MapView>& views) {
    // Titles as lines of one table: the views repeat each country's name and
    // most offices' lines, which would make the data ten times larger.
    std::map<std::string, std::size_t> lineAt;
    std::string lines;
    const auto lineIndex = [&lineAt, &lines](std::string_view line) {
        const auto [at, added] = lineAt.emplace(TerminalSafe(line), lineAt.size());
        if (added) lines += (at->second == 0 ? "" : ",") + ScriptString(at->first);
        return std::to_string(at->second);
    };
    std::string data;
    for (std::size_t v = 0; v < views.size(); ++v) {
        const MapView& view = views[v];
        data += (v == 0 ? "" : ",") + std::string("\n{\"caption\":") + ScriptString(TerminalSafe(view.caption)) +
                ",\"legend\":[";
        for (std::size_t k = 0; k < view.legend.size(); ++k) {
            data += (k == 0 ? "[" : ",[") + ScriptString(view.legend[k].paint) + "," +
                    ScriptString(TerminalSafe(view.legend[k].label)) + "]";
        }
        data += "],\"marks\":{";
        for (std::size_t m = 0; m < view.marks.size(); ++m) {
            const MapMark& mark = view.marks[m];
            std::string title;
            for (std::string_view text = mark.title;;) {
                const std::size_t end = text.find('\n');
                title += (title.empty() ? "" : ",") + lineIndex(text.substr(0, end));
                if (end == std::string_view::npos) break;
                text.remove_prefix(end + 1);
            }
            data += (m == 0 ? "\"" : ",\n\"") + std::to_string(mark.country) + "\":[" + ScriptString(mark.paint) + "," +
                    ScriptString(TerminalSafe(mark.office)) + "," + ScriptString(mark.kind) + ",[" + title + "]]";
        }
        data += "}}";
    }
    return "{\"lines\":[" + lines + "],\n\"views\":[" + data + "]}";
}

}  // namespace vexmor::tool
