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

constexpr NumberSpec Number(const char* number, std::int32_t tollFree) {
    return NumberSpec{OfficeText::Constant(number), tollFree};
}

constexpr ContactSpec LocalGroup(NumberSpec phone) {
    return ContactSpec{kNorthAmerica,
                       Number(VEXMOR_OFFICE_NUMBER_A, 1),
                       phone,
                       Number(VEXMOR_OFFICE_NUMBER_B, 1),
                       Number(VEXMOR_OFFICE_NUMBER_C, 1),
                       kLocalAddress};
}

constexpr ContactSpec ForeignGroup() {
    return ContactSpec{kEveryCountry,
                       Number(VEXMOR_OFFICE_NUMBER_D, 0),
                       NumberSpec{kEmptyNumber, 0},
                       Number(VEXMOR_OFFICE_NUMBER_E, 0),
                       NumberSpec{kEmptyNumber, 0},
                       kForeignAddress};
}

}  // namespace

const OfficeRecord kBuiltinOffice = {
    OfficeText::Constant(VEXMOR_OFFICE_NAME),
    OfficeText::Constant("1222"),
    OfficeText::Constant(VEXMOR_OFFICE_TAX_TEXT),
    ServiceSpec{LocalGroup(NumberSpec{kEmptyNumber, 0}), ForeignGroup()},
    ServiceSpec{LocalGroup(Number(VEXMOR_OFFICE_NUMBER_F, 1)), ForeignGroup()},
};

}  // namespace vexmor
