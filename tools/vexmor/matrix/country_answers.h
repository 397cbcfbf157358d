// Every country's answer under one profile, asked of the library's own
// resolution from a single parse of it.
#ifndef VEXMOR_TOOLS_COUNTRY_ANSWERS_H
#define VEXMOR_TOOLS_COUNTRY_ANSWERS_H

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "country/country_table.h"
#include "profile/reader/profile_image.h"
#include "vexmor.h"

namespace vexmor::tool {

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

}  // namespace vexmor::tool

#endif
