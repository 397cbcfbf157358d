// What the library answers, asked of its own code: country names, and every
// country's record under one profile from a single parse of it.
#ifndef VEXMOR_TOOLS_LIBRARY_TEXTS_H
#define VEXMOR_TOOLS_LIBRARY_TEXTS_H

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "country/country_table.h"
#include "profile/profile_image_portable.h"
#include "vexmor.h"

namespace vexmor::tool {

// GetCountryName's text (empty for an identifier without a name); 1 gives the
// default web address, string resource 1.
std::string CountryName(std::uint32_t countryId);

// What GetInternationalData and GetWebSite answer one country: the record,
// and the web address whole (the record keeps only its first 255 bytes).
struct CountryAnswer {
    const CountryInfo* country = nullptr;
    InternationalData record{};
    std::string webSite;
    std::string taxInformation;  // whole, as GetTaxInformation gives it
};

// The answers for `countries`, in their order, under the profile whose parse
// is `image`; a null image answers as a missing file does (the built-in office
// alone). One resolution over the one image: no file is read again.
std::vector<CountryAnswer> AnswerCountries(const std::shared_ptr<const ProfileImage>& image,
                                           std::span<const CountryInfo* const> countries);

// A text field of the record as a std::string (up to its first NUL).
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    std::size_t length = 0;
    while (length < N && field[length] != '\0') ++length;
    return std::string(field, length);
}

}  // namespace vexmor::tool

#endif
