// For every country, who serves each of the ten contacts under a profile, as
// the library answers: the whole profile at a glance.
#ifndef VEXMOR_TOOLS_CONTACT_MATRIX_H
#define VEXMOR_TOOLS_CONTACT_MATRIX_H

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "country/country_table.h"
#include "profile/reader/profile_image.h"
#include "vexmor.h"
#include "vexmor/text/contact_names.h"

namespace vexmor::tool {

enum class CellKind {
    Local,    // from an office's Local group: dialled as it stands
    Abroad,   // from a Foreign group: dialled with the prefix ahead
    Builtin,  // from the office compiled into the library
    Empty,    // no number or address at all
};

const char* CellKindName(CellKind kind);  // "local", "abroad", "built-in", "empty"
// What a kind means to a customer, as the legends say it: "Office abroad: the
// prefix is dialled first".
const char* CellKindMeaning(CellKind kind);
inline constexpr std::size_t kCellKindCount = 4;

// The lines of an address as the record holds it, "|" between them; none
// for the empty address.
std::vector<std::string> AddressLines(std::string_view raw);

struct MatrixCell {
    CellKind kind = CellKind::Empty;
    std::string office;
    std::uint16_t officeCountry = 0;
    bool tollFree = false;
    std::string dialPrefix;
    std::string text;    // the number, or the address with its lines joined by " / "
    std::string raw;     // the number, or the address as it stands, lines separated by "|"
    bool local = false;  // from a Local group, also for the built-in office's entries
};

struct MatrixRow {
    std::uint16_t country = 0;
    std::string name;
    std::array<MatrixCell, kContactCount> cells;
    std::string webSite;
    bool defaultWebSite = false;  // no [WebSites] key covers the country
    InternationalData record{};   // as GetInternationalDataList fills it
};

struct ContactMatrix {
    std::string profilePath;
    std::string taxInformation;
    std::vector<MatrixRow> rows;  // the 236 countries in table order, or those asked for in their order
};

// The matrix of the profile whose parse is `image` (null: no profile), named
// `profileName` in what is rendered: a row for each of `countries`, or for
// all 236 in table order.
ContactMatrix BuildContactMatrix(const std::string& profileName, const std::shared_ptr<const ProfileImage>& image);
ContactMatrix BuildContactMatrix(const std::string& profileName, const std::shared_ptr<const ProfileImage>& image,
                                 std::span<const CountryInfo* const> countries);

std::string RenderMatrixText(const ContactMatrix& matrix);
std::string RenderMatrixCsv(const ContactMatrix& matrix);
std::string RenderMatrixHtml(const ContactMatrix& matrix);
// One fact per line, each naming its country and contact: git's textconv.
std::string RenderMatrixFacts(const ContactMatrix& matrix);

}  // namespace vexmor::tool

#endif
