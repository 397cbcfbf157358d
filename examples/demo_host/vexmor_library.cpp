#include "vexmor_library.h"

#include <cstring>

namespace vexmor::demo {
namespace {

template <typename Function>
bool Resolve(HMODULE module, const char* name, Function& function, std::string& error) {
    // Through void* because FARPROC and the export's type are unrelated
    // function pointer types.
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    if (function == nullptr) error = std::string("VEXMOR.DLL does not export ") + name;
    return function != nullptr;
}

// A query call answers length + 1 (0 after a failure inside the library); the
// copy call then writes exactly that many bytes.
template <typename Call>
std::string FetchText(Call call) {
    const std::int32_t size = call(nullptr);
    if (size < 1) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    call(text.data());
    text.resize(std::strlen(text.c_str()));
    return text;
}

}  // namespace

VexmorLibrary::~VexmorLibrary() {
    if (module_ != nullptr) FreeLibrary(module_);
}

bool VexmorLibrary::Load(const char* modulePath, std::string& error) {
    module_ = LoadLibraryA(modulePath);
    if (module_ == nullptr) {
        error = std::string("cannot load ") + modulePath + " (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    return Resolve(module_, "GetInternationalData", getInternationalData, error) &&
           Resolve(module_, "FillCountryComboBox", fillCountryComboBox, error) &&
           Resolve(module_, "GetCountryName", getCountryName, error) &&
           Resolve(module_, "GetWebSite", getWebSite, error) &&
           Resolve(module_, "GetTaxInformation", getTaxInformation, error);
}

std::string VexmorLibrary::CountryName(std::uint32_t countryId) const {
    return FetchText([&](char* buffer) { return getCountryName(countryId, buffer); });
}

std::string VexmorLibrary::WebSite(std::uint32_t countryId, const char* profilePath) const {
    return FetchText([&](char* buffer) { return getWebSite(countryId, profilePath, buffer); });
}

std::string VexmorLibrary::TaxInformation(const char* profilePath) const {
    return FetchText([&](char* buffer) { return getTaxInformation(profilePath, buffer); });
}

}  // namespace vexmor::demo
