// The exported functions: each one a thin frame around the work of its module.
#include "vexmor.h"

#include "api/text_result.h"
#include "contacts/international_info.h"
#include "contacts/tax_information.h"
#include "contacts/web_site.h"
#include "country/combo_box.h"
#include "country/country_combo_box.h"
#include "country/country_name.h"

extern "C" {

VEXMOR_API int32_t VEXMOR_CALL GetInternationalData(uint32_t countryId, const char* profilePath, void* record) {
    return vexmor::FillInternationalData(countryId, profilePath, record);
}

VEXMOR_API int32_t VEXMOR_CALL GetInternationalDataList(const char* profilePath, const uint32_t* countryIds,
                                                        uint32_t count, void* records) {
    return vexmor::FillInternationalDataList(profilePath, countryIds, count, records);
}

VEXMOR_API int32_t VEXMOR_CALL FillCountryComboBox(VexmorComboBoxHandle comboBox, uint32_t countryId) {
    return vexmor::FillWithCountries(vexmor::HostComboBox(comboBox), countryId);
}

VEXMOR_API int32_t VEXMOR_CALL GetCountryName(uint32_t countryId, char* buffer) {
    return vexmor::TextResult(buffer, [&](std::string& text) { vexmor::LoadCountryName(countryId, text); });
}

VEXMOR_API int32_t VEXMOR_CALL GetWebSite(uint32_t countryId, const char* profilePath, char* buffer) {
    return vexmor::TextResult(buffer, [&](std::string& text) { vexmor::FindWebSite(countryId, profilePath, text); });
}

VEXMOR_API int32_t VEXMOR_CALL GetTaxInformation(const char* profilePath, char* buffer) {
    return vexmor::TextResult(buffer, [&](std::string& text) { vexmor::ReadTaxInformation(profilePath, text); });
}

VEXMOR_API int32_t VEXMOR_CALL GetCountryNameEx(uint32_t countryId, char* buffer, uint32_t size) {
    return vexmor::SizedTextResult(buffer, size, [&](std::string& text) { vexmor::LoadCountryName(countryId, text); });
}

VEXMOR_API int32_t VEXMOR_CALL GetWebSiteEx(uint32_t countryId, const char* profilePath, char* buffer, uint32_t size) {
    return vexmor::SizedTextResult(buffer, size,
                                   [&](std::string& text) { vexmor::FindWebSite(countryId, profilePath, text); });
}

VEXMOR_API int32_t VEXMOR_CALL GetTaxInformationEx(const char* profilePath, char* buffer, uint32_t size) {
    return vexmor::SizedTextResult(buffer, size,
                                   [&](std::string& text) { vexmor::ReadTaxInformation(profilePath, text); });
}

}  // extern "C"
