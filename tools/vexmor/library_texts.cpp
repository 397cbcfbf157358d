#include "vexmor/library_texts.h"

#include <stdexcept>
#include <string>

#include "vexmor.h"

namespace vexmor::tool {
namespace {

// Query call for the size, then the copy call into a buffer of that size.
template <typename Call>
std::string FetchText(Call call) {
    const int32_t size = call(nullptr);
    if (size < 1) throw std::runtime_error("the library ran out of memory");
    std::string text(static_cast<std::size_t>(size), '\0');
    call(text.data());
    text.resize(static_cast<std::size_t>(size) - 1);
    return text;
}

}  // namespace

std::string CountryName(std::uint32_t countryId) {
    return FetchText([&](char* buffer) { return GetCountryName(countryId, buffer); });
}

std::string WebSite(std::uint32_t countryId, const std::string& profilePath) {
    return FetchText([&](char* buffer) { return GetWebSite(countryId, profilePath.c_str(), buffer); });
}

std::string TaxInformation(const std::string& profilePath) {
    return FetchText([&](char* buffer) { return GetTaxInformation(profilePath.c_str(), buffer); });
}

InternationalData InternationalRecord(std::uint32_t countryId, const std::string& profilePath) {
    InternationalData record{};
    if (GetInternationalData(countryId, profilePath.c_str(), &record) != 1) {
        throw std::runtime_error("the library gave no record for country " + std::to_string(countryId));
    }
    return record;
}

}  // namespace vexmor::tool
