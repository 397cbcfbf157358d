// VEXMOR.DLL as this host uses it: loaded at run time from beside the
// program and its exports resolved by their plain names, as the library
// exports them. The pointer types come from the library's own header.
#ifndef VEXMOR_DEMO_HOST_VEXMOR_LIBRARY_H
#define VEXMOR_DEMO_HOST_VEXMOR_LIBRARY_H

#include <windows.h>

#include <cstdint>
#include <string>

#include "vexmor.h"

namespace vexmor::demo {

class VexmorLibrary {
public:
    VexmorLibrary() = default;
    ~VexmorLibrary();
    VexmorLibrary(const VexmorLibrary&) = delete;
    VexmorLibrary& operator=(const VexmorLibrary&) = delete;

    // Loads the module and resolves all five exports; on failure says why.
    bool Load(const char* modulePath, std::string& error);

    decltype(&::GetInternationalData) getInternationalData = nullptr;
    decltype(&::FillCountryComboBox) fillCountryComboBox = nullptr;
    decltype(&::GetCountryName) getCountryName = nullptr;
    decltype(&::GetWebSite) getWebSite = nullptr;
    decltype(&::GetTaxInformation) getTaxInformation = nullptr;

    // The text exports' two calls: the length to provide, then the copy.
    std::string CountryName(std::uint32_t countryId) const;
    std::string WebSite(std::uint32_t countryId, const char* profilePath) const;
    std::string TaxInformation(const char* profilePath) const;

private:
    HMODULE module_ = nullptr;
};

}  // namespace vexmor::demo

#endif
