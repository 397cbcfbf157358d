// The compiled-in catalogue of 236 countries and its lookups.
#ifndef VEXMOR_COUNTRY_COUNTRY_TABLE_H
#define VEXMOR_COUNTRY_COUNTRY_TABLE_H

#include <array>
#include <cstdint>
#include <string_view>

namespace vexmor {

using CountryId = std::uint16_t;

// One row of the table. Rows are immutable static data handed out by
// reference; callers never copy, change or free them.
struct CountryInfo {
    CountryId id;
    const char* callingCode;   // "44", "1": no prefix, leading zeros count
    const char* accessPrefix;  // dialled from this country to call abroad
};

inline constexpr std::int32_t kCountryCount = 236;
inline constexpr CountryId kFirstCountryId = 1000;
inline constexpr CountryId kDefaultCountryId = 1222;
inline constexpr std::array<CountryId, 2> kNorthAmerica = {1222, 1038};

// Always kCountryCount.
std::int32_t CountryCount();

// The row at a zero-based index, or null outside 0..235.
const CountryInfo* CountryAt(std::int32_t index);

// The country a 32-bit country argument names: its low 16 bits. Hosts pass
// identifiers in a wider argument whose upper half never counted.
constexpr CountryId CountryIdOf(std::uint32_t argument) {
    return static_cast<CountryId>(argument & 0xFFFFu);
}

// The row whose identifier equals the low 16 bits of `id`, or null.
const CountryInfo* FindCountryById(std::uint32_t id);

// The row for an identifier written as a decimal number, read like atol but
// modulo 65536 (blanks, one sign, digits up to the first other character);
// null for a null text, for 0 and for identifiers outside the table.
const CountryInfo* FindCountryByText(const char* text);
// The same for a text of known length, which needs no NUL after it.
const CountryInfo* FindCountryByText(std::string_view text);

// Whether the row is one of the two kNorthAmerica countries.
bool IsNorthAmerica(const CountryInfo& row);

}  // namespace vexmor

#endif
