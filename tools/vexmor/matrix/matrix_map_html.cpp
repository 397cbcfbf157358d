// The matrix page's map: every contact's view written into the page as data,
// the one shown chosen by the reader with two lists, recoloured by a small
// script that sets only attributes and text (never markup).
#include <string>
#include <vector>

#include "vexmor/matrix/contact_map.h"
#include "vexmor/matrix/html_page.h"

namespace vexmor::tool {
namespace {

// The views are indexed as MapColumn counts: service by service, each
// service's contacts in their order, as the two lists give them.
const char kMapScript[] = R"(
  var svg = document.querySelector('svg.world-map');
  var service = document.getElementById('map-service');
  var contact = document.getElementById('map-contact');
  var legend = document.getElementById('map-legend');
  var template = legend.querySelector('.key').cloneNode(true);
  var top = Number(legend.getAttribute('data-top')), step = Number(legend.getAttribute('data-step'));
  var marks = {};
  Array.prototype.forEach.call(svg.querySelectorAll('[data-country]'), function (e) {
    marks[e.getAttribute('data-country')] = e;
  });
  function show() {
    var view = data.views[service.selectedIndex * contactsPerService + contact.selectedIndex];
    document.getElementById('map-heading').textContent = view.caption;
    document.getElementById('map-caption').textContent = view.caption;
    Object.keys(view.marks).forEach(function (id) {
      var e = marks[id], m = view.marks[id];
      if (!e) return;
      e.setAttribute('fill', m[0]);
      e.setAttribute('data-office', m[1]);
      e.setAttribute('data-kind', m[2]);
      e.querySelector('title').textContent = m[3].map(function (i) { return data.lines[i]; }).join('\n');
      var swatch = e.querySelector('rect');
      if (swatch) swatch.setAttribute('fill', m[0]);
    });
    while (legend.firstChild) legend.removeChild(legend.firstChild);
    view.legend.forEach(function (key, i) {
      var row = template.cloneNode(true);
      var swatch = row.querySelector('rect'), label = row.querySelector('text');
      var shift = i * step + top - Number(swatch.getAttribute('y'));
      swatch.setAttribute('y', Number(swatch.getAttribute('y')) + shift);
      label.setAttribute('y', Number(label.getAttribute('y')) + shift);
      swatch.setAttribute('fill', key[0]);
      label.textContent = key[1];
      legend.appendChild(row);
    });
  }
  service.addEventListener('change', show);
  contact.addEventListener('change', show);
})();
)";

std::string Select(const char* id, const char* label, const std::vector<std::string>& values,
                   const std::vector<std::string>& names, std::size_t chosen) {
    std::string html = "<label>" + std::string(label) + " <select id=\"" + id + "\">";
    for (std::size_t i = 0; i < values.size(); ++i) {
        html += "<option value=\"" + HtmlEscape(values[i]) + "\"" + (i == chosen ? " selected" : "") + ">" +
                HtmlEscape(names[i]) + "</option>";
    }
    return html + "</select></label>";
}

}  // namespace

std::string MatrixMapHtml(const ContactMatrix& matrix) {
    const std::size_t shown = MapColumn(kDefaultMapService, kDefaultMapContact);
    std::vector<std::string> services;
    for (std::size_t s = 0; s < kServiceCount; ++s) services.emplace_back(ServiceName(s));
    std::vector<std::string> contacts;
    for (std::size_t n = 0; n < kNumbersPerService; ++n) contacts.emplace_back(NumberName(n));
    contacts.push_back(AddressName());
    return "<section class=\"map\"><div class=\"controls\">" +
           Select("map-service", "Service", MapServiceNames(), services, shown / kContactsPerService) +
           Select("map-contact", "Contact", MapContactNames(), contacts, shown % kContactsPerService) + "</div>\n" +
           MapSvg(ContactMapView(matrix, shown)) + "</section>\n";
}

std::string MatrixMapScript(const ContactMatrix& matrix) {
    std::vector<MapView> views;
    for (std::size_t column = 0; column < kContactCount; ++column) views.push_back(ContactMapView(matrix, column));
    return "\n(function () {\n  var data = " + MapViewsScriptData(views) +
           ";\n  var contactsPerService = " + std::to_string(kContactsPerService) + ";" + kMapScript;
}

}  // namespace vexmor::tool
