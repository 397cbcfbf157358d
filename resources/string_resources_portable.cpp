#include <algorithm>
#include <iterator>
#include <string_view>

#include "resources/string_resources.h"
#include "vexmor_build_config.h"

namespace vexmor {
namespace {

struct StringResource {
    std::uint16_t id;
    std::string_view text;
};

// Ascending identifiers, as in the Windows STRINGTABLE.
constexpr StringResource kStringTable[] = {
    {kDefaultWebSiteId, VEXMOR_DEFAULT_WEBSITE},
#define COUNTRY(id, name, callingCode, accessPrefix, region) {id, name},
#include "country/countries.inc"
#undef COUNTRY
};

static_assert(std::is_sorted(std::begin(kStringTable), std::end(kStringTable),
                             [](const auto& a, const auto& b) { return a.id < b.id; }));

}  // namespace

void LoadStringResource(std::uint16_t id, std::string& text) {
    const auto* found = std::lower_bound(std::begin(kStringTable), std::end(kStringTable), id,
                                         [](const StringResource& entry, std::uint16_t key) { return entry.id < key; });
    if (found != std::end(kStringTable) && found->id == id) {
        text.assign(found->text);
    } else {
        text.clear();
    }
}

}  // namespace vexmor
