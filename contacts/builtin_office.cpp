// The fallback office. Its texts are product configuration, set when the
// library is built (see cmake/VexmorBuiltinOffice.cmake); its structure is
// fixed: which texts exist, which are present but empty, the toll-free flags
// and the country lists.
#include "contacts/office_record.h"
#include "vexmor_builtin_office.h"

namespace vexmor {
namespace {

constexpr const char* kNorthAmerica = "1222|1038";
constexpr const char* kEveryCountry = "0";
// Present but empty: such a number takes part in the merge and leaves the
// entry unfilled, unlike an absent one.
constexpr const char* kEmptyNumber = "";

constexpr const char* kLocalAddress = VEXMOR_OFFICE_ADDRESS;
constexpr const char* kForeignAddress = VEXMOR_OFFICE_ADDRESS "|" VEXMOR_OFFICE_COUNTRY_LINE;

constexpr ContactSpec LocalGroup(const char* phone, std::int32_t phoneTollFree) {
    return ContactSpec{kNorthAmerica,
                       {VEXMOR_OFFICE_NUMBER_A, 1},
                       {phone, phoneTollFree},
                       {VEXMOR_OFFICE_NUMBER_B, 1},
                       {VEXMOR_OFFICE_NUMBER_C, 1},
                       kLocalAddress};
}

constexpr ContactSpec ForeignGroup() {
    return ContactSpec{kEveryCountry,     {VEXMOR_OFFICE_NUMBER_D, 0},
                       {kEmptyNumber, 0}, {VEXMOR_OFFICE_NUMBER_E, 0},
                       {kEmptyNumber, 0}, kForeignAddress};
}

}  // namespace

const OfficeRecord BUILTIN_OFFICE = {
    VEXMOR_OFFICE_NAME,
    "1222",
    VEXMOR_OFFICE_TAX_TEXT,
    ServiceSpec{LocalGroup(kEmptyNumber, 0), ForeignGroup()},
    ServiceSpec{LocalGroup(VEXMOR_OFFICE_NUMBER_F, 1), ForeignGroup()},
};

}  // namespace vexmor
