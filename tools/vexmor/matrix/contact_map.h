// The answers as a world map: each country painted by the office that serves
// one contact (striped when served from abroad), or by the kind of change
// that reaches it between two profiles. A view of the matrix, as the text and
// the page are: the profile is not read again.
#ifndef VEXMOR_TOOLS_CONTACT_MAP_H
#define VEXMOR_TOOLS_CONTACT_MAP_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/matrix/profile_diff.h"

namespace vexmor::tool {

// What one country is painted with and says.
struct MapMark {
    std::uint16_t country = 0;
    std::string paint;   // an SVG fill: "#e69f00", or "url(#map-stripes-0)" for one served from abroad
    std::string office;  // the serving office's name; kBuiltinOffice, or "" for an empty contact
    std::string kind;    // CellKindName's word, or the change's kind on a map of changes
    std::string title;   // plain text, a line each: the country, who serves it, the number or address
};

// One line of the legend: a paint and what it stands for.
struct MapKey {
    std::string paint;
    std::string label;  // "Example GmbH (Germany): 4 countries"
};

struct MapView {
    std::string caption;         // "Registration phone", or what the changes are
    std::vector<MapKey> legend;  // offices first, then the looks every map shares
    std::vector<MapMark> marks;  // the matrix's countries, in its order
    // The legend lines room is kept for, so that a page switching between
    // views keeps its height.
    std::size_t legendRoom = 0;
};

// The data-office of a country served by the library's built-in office: a
// profile's office name cannot clash with it, as data-kind then says "built-in"
// too.
inline constexpr std::string_view kBuiltinOffice = "built-in";

// The distinct colours, Okabe and Ito's palette for colour-blind readers
// without its black: with more offices than these, the largest offices but
// one keep a colour each and the rest share the last, as one legend line that
// names them all.
inline constexpr std::size_t kMapColours = 7;
inline constexpr std::array<const char*, kMapColours> kMapPalette = {"#e69f00", "#56b4e9", "#009e73", "#f0e442",
                                                                     "#0072b2", "#d55e00", "#cc79a7"};

// What `vexmor map` and the matrix page show first.
inline constexpr std::string_view kDefaultMapService = "registration";
inline constexpr std::string_view kDefaultMapContact = "phone";

// The map's names of the services and contacts, as the command line takes
// them: "registration", "instantsales"; "modem", "phone", "fax", "help",
// "address" (the contact names' own words, in lower case).
std::vector<std::string> MapServiceNames();
std::vector<std::string> MapContactNames();
// The column (kContactColumns) of a service and contact named so; kContactCount for none.
std::size_t MapColumn(std::string_view service, std::string_view contact);

// Who serves the contact in `column` for every row of the matrix.
MapView ContactMapView(const ContactMatrix& matrix, std::size_t column);

// Every country of the table, painted by the kind of change that reaches it:
// its office, its number, its address, its web site or the tax text; several
// kinds have their own paint. A change's lines give each field old → new.
MapView ChangeMapView(const std::vector<ProfileChange>& changes);

// The map as an <svg> element, for a page or on its own: a shape for each
// country with one, a dot for one too small, the others listed below the map
// with a swatch, then the legend. Every text is escaped for XML.
std::string MapSvg(const MapView& view);

// The map alone as an SVG file, with its XML declaration.
std::string MapSvgDocument(const MapView& view);

// The map alone as a self-contained HTML page.
std::string MapHtmlDocument(const MapView& view);

// The marks and legend of several views as a JavaScript value, for a page
// that switches between them: {lines: [text...], views: [{caption, legend:
// [[paint, label]...], marks: {id: [paint, office, kind, [line...]]}}...]},
// each title its lines' indices into `lines`. Safe inside <script>.
std::string MapViewsScriptData(const std::vector<MapView>& views);

// The matrix page's map with a list each for the service and the contact,
// and the script (data and code, for inline use) that switches between them.
std::string MatrixMapHtml(const ContactMatrix& matrix);
std::string MatrixMapScript(const ContactMatrix& matrix);

}  // namespace vexmor::tool

#endif
