// The exported functions: each one a thin frame around the work of its module,
// which ends by setting the thread's last error to the reason of its answer.
#include "vexmor.h"

#include "api/last_error.h"
#include "api/text_result.h"
#include "contacts/international_info.h"
#include "contacts/tax_information.h"
#include "contacts/web_site.h"
#include "country/combo_box.h"
#include "country/country_combo_box.h"
#include "country/country_name.h"

namespace {

using vexmor::AnswerWithReason;
using vexmor::CallReason;

CallReason CountryName(std::uint32_t countryId, std::string& text) {
    vexmor::LoadCountryName(countryId, text);
    return CallReason::Answered;
}

}  // namespace

extern "C" {

VEXMOR_API int32_t VEXMOR_CALL GetInternationalData(uint32_t countryId, const char* profilePath, void* record) {
    CallReason reason = CallReason::Answered;
    const int32_t result = vexmor::FillInternationalData(countryId, profilePath, record, reason);
    return AnswerWithReason(result, reason);
}

VEXMOR_API int32_t VEXMOR_CALL GetInternationalDataList(const char* profilePath, const uint32_t* countryIds,
                                                        uint32_t count, void* records) {
    CallReason reason = CallReason::Answered;
    const int32_t result = vexmor::FillInternationalDataList(profilePath, countryIds, count, records, reason);
    return AnswerWithReason(result, reason);
}

VEXMOR_API int32_t VEXMOR_CALL FillCountryComboBox(VexmorComboBoxHandle comboBox, uint32_t countryId) {
    CallReason reason = CallReason::Answered;
    const int32_t result = vexmor::FillWithCountries(vexmor::HostComboBox(comboBox), countryId, reason);
    return AnswerWithReason(result, reason);
}

VEXMOR_API int32_t VEXMOR_CALL GetCountryName(uint32_t countryId, char* buffer) {
    CallReason reason = CallReason::Answered;
    const int32_t result =
        vexmor::TextResult(buffer, reason, [&](std::string& text) { return CountryName(countryId, text); });
    return AnswerWithReason(result, reason);
}

VEXMOR_API int32_t VEXMOR_CALL GetWebSite(uint32_t countryId, const char* profilePath, char* buffer) {
    CallReason reason = CallReason::Answered;
    const int32_t result = vexmor::TextResult(
        buffer, reason, [&](std::string& text) { return vexmor::FindWebSite(countryId, profilePath, text); });
    return AnswerWithReason(result, reason);
}

VEXMOR_API int32_t VEXMOR_CALL GetTaxInformation(const char* profilePath, char* buffer) {
    CallReason reason = CallReason::Answered;
    const int32_t result = vexmor::TextResult(
        buffer, reason, [&](std::string& text) { return vexmor::ReadTaxInformation(profilePath, text); });
    return AnswerWithReason(result, reason);
}

VEXMOR_API int32_t VEXMOR_CALL GetCountryNameEx(uint32_t countryId, char* buffer, uint32_t size) {
    CallReason reason = CallReason::Answered;
    const int32_t result =
        vexmor::SizedTextResult(buffer, size, reason, [&](std::string& text) { return CountryName(countryId, text); });
    return AnswerWithReason(result, reason);
}

VEXMOR_API int32_t VEXMOR_CALL GetWebSiteEx(uint32_t countryId, const char* profilePath, char* buffer, uint32_t size) {
    CallReason reason = CallReason::Answered;
    const int32_t result = vexmor::SizedTextResult(
        buffer, size, reason, [&](std::string& text) { return vexmor::FindWebSite(countryId, profilePath, text); });
    return AnswerWithReason(result, reason);
}

VEXMOR_API int32_t VEXMOR_CALL GetTaxInformationEx(const char* profilePath, char* buffer, uint32_t size) {
    CallReason reason = CallReason::Answered;
    const int32_t result = vexmor::SizedTextResult(
        buffer, size, reason, [&](std::string& text) { return vexmor::ReadTaxInformation(profilePath, text); });
    return AnswerWithReason(result, reason);
}

}  // extern "C"
