// vexmor map: a world map of who serves one contact under a profile.
#include <memory>
#include <string>

#include "contacts/profile_resolution.h"
#include "vexmor/commands/command_setup.h"
#include "vexmor/commands/commands.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/commands/report_output.h"
#include "vexmor/matrix/contact_map.h"
#include "vexmor/model/profile_model.h"

namespace vexmor::tool {
namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int RunMap(const MapOptions& options) {
    const std::size_t column = MapColumn(options.service, options.contact);
    const std::shared_ptr<const model::ProfileModel> profile = LoadProfile(options.profile);
    if (!profile) return kExitUsage;
    const MapView view = ContactMapView(profile->AnswersFor("", EveryCountry()), column);
    const std::string text = EndsWith(options.output, ".html") ? MapHtmlDocument(view) : MapSvgDocument(view);
    return WriteReport(options.output, text) ? kExitOk : kExitUsage;
}

void AddMapCommand(CLI::App& app, int& status) {
    auto [map, options] = AddCommand(app, status, "map",
                                     "Draw a world map of which office serves one contact in each country: SVG, or "
                                     "an HTML page when FILE ends in .html",
                                     &RunMap);
    AddProfileArgument(*map, options->profile);
    map->add_option("--service", options->service, "The service whose contact is drawn (default: registration)")
        ->type_name("SERVICE")
        ->check(CLI::IsMember(MapServiceNames()));
    map->add_option("--contact", options->contact, "The contact drawn (default: phone)")
        ->type_name("CONTACT")
        ->check(CLI::IsMember(MapContactNames()));
    AddOutputOption(*map, options->output);
}

}  // namespace vexmor::tool
