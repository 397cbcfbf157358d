// The fallback office. Its texts are product configuration, set when the
// library is built (see cmake/VexmorBuiltinOffice.cmake); its structure is
// fixed: which texts exist, which are present but empty, the toll-free flags
// and the country lists.
#include "contacts/office_record.h"
#include "vexmor_builtin_office.h"

namespace vexmor {
namespace {

constexpr OfficeText kNorthAmerica = OfficeText::Constant("1222|1038");
constexpr OfficeText kEveryCountry = OfficeText::Constant("0");
// Present but empty: such a number takes part in the merge and leaves the
// entry unfilled, unlike an absent one.
constexpr OfficeText kEmptyNumber = OfficeText::Constant("");

constexpr OfficeText kLocalAddress = OfficeText::Constant(VEXMOR_OFFICE_ADDRESS);
constexpr OfficeText kForeignAddress = OfficeText::Constant(VEXMOR_OFFICE_ADDRESS "|" VEXMOR_OFFICE_COUNTRY_LINE);

constexpr NumberRecord Number(const char* number, std::int32_t tollFree) {
    return NumberRecord{.number = OfficeText::Constant(number), .tollFree = tollFree};
}

constexpr NumberRecord kNoNumber = NumberRecord{.number = kEmptyNumber, .tollFree = 0};

constexpr ContactRecord LocalGroup(NumberRecord phone) {
    return ContactRecord{.countries = kNorthAmerica,
                         .modem = Number(VEXMOR_OFFICE_NUMBER_A, 1),
                         .phone = phone,
                         .fax = Number(VEXMOR_OFFICE_NUMBER_B, 1),
                         .help = Number(VEXMOR_OFFICE_NUMBER_C, 1),
                         .mailAddress = kLocalAddress};
}

constexpr ContactRecord ForeignGroup() {
    return ContactRecord{.countries = kEveryCountry,
                         .modem = Number(VEXMOR_OFFICE_NUMBER_D, 0),
                         .phone = kNoNumber,
                         .fax = Number(VEXMOR_OFFICE_NUMBER_E, 0),
                         .help = kNoNumber,
                         .mailAddress = kForeignAddress};
}

}  // namespace

// An item the built-in office does not name is absent from it.
const OfficeRecord kBuiltinOffice = {
    .officeName = OfficeText::Constant(VEXMOR_OFFICE_NAME),
    .countryText = OfficeText::Constant("1222"),
    .taxText = OfficeText::Constant(VEXMOR_OFFICE_TAX_TEXT),
    .registration = {.localGroup = LocalGroup(kNoNumber), .foreignGroup = ForeignGroup()},
    .instantSales = {.localGroup = LocalGroup(Number(VEXMOR_OFFICE_NUMBER_F, 1)), .foreignGroup = ForeignGroup()},
};

}  // namespace vexmor
