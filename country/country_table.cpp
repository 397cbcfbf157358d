#include "country/country_table.h"

#include <string_view>

#include "base/ascii.h"

namespace vexmor {
namespace {

constexpr CountryInfo kCountryTable[] = {
#define COUNTRY(id, name, callingCode, accessPrefix, region) {id, callingCode, accessPrefix},
#include "country/countries.inc"
#undef COUNTRY
};

static_assert(std::size(kCountryTable) == kCountryCount);

// Identifiers double as string-resource identifiers and as 1000 + index.
constexpr bool IdentifiersAreDense() {
    for (std::int32_t i = 0; i < kCountryCount; ++i) {
        if (kCountryTable[i].id != kFirstCountryId + i) return false;
    }
    return true;
}
static_assert(IdentifiersAreDense(), "countries.inc must list 1000..1235 in order");

}  // namespace

std::int32_t CountryCount() {
    return kCountryCount;
}

const CountryInfo* CountryAt(std::int32_t index) {
    if (index < 0 || index >= kCountryCount) return nullptr;
    return &kCountryTable[index];
}

const CountryInfo* FindCountryById(std::uint32_t id) {
    // The identifiers are dense (checked above): a row is found by its index.
    const CountryId wanted = CountryIdOf(id);
    if (wanted < kFirstCountryId) return nullptr;
    return CountryAt(static_cast<std::int32_t>(wanted - kFirstCountryId));
}

const CountryInfo* FindCountryByText(const char* text) {
    if (text == nullptr) return nullptr;
    return FindCountryByText(std::string_view(text));
}

const CountryInfo* FindCountryByText(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsAsciiBlank(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = (text[at++] == '-');
    // Unsigned arithmetic wraps modulo 2^32, which keeps the low 16 bits exact
    // however many digits follow.
    std::uint32_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10u + static_cast<std::uint32_t>(text[at] - '0');
    }
    if (negative) value = 0u - value;
    if (CountryIdOf(value) == 0) return nullptr;
    return FindCountryById(value);
}

bool IsNorthAmerica(const CountryInfo& row) {
    return row.id == kNorthAmerica[0] || row.id == kNorthAmerica[1];
}

}  // namespace vexmor
