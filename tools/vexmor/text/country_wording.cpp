#include "vexmor/text/country_wording.h"

#include "country/country_table.h"
#include "vexmor/text/counted_words.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool {

std::string CountryLabel(std::uint16_t id) {
    return CountryName(id) + " (" + std::to_string(id) + ")";
}

std::string CountryNames(const std::vector<std::uint16_t>& countries, std::size_t shown) {
    if (countries.empty()) return "none";
    if (countries.size() == static_cast<std::size_t>(CountryCount())) return "every country";
    std::vector<std::string> labels;
    for (const std::uint16_t id : countries) labels.push_back(CountryLabel(id));
    return ListSome(labels, shown);
}

}  // namespace vexmor::tool
