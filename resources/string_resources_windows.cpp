#include <windows.h>

#include "resources/string_resources.h"

namespace vexmor {
namespace {

// Any object of ours lies inside the module that carries our resources: the
// DLL, or a test program that links the library statically.
const char kModuleAnchor = 0;

HMODULE OwnModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       &kModuleAnchor, &module);
    return module;
}

}  // namespace

void LoadStringResource(std::uint16_t id, std::string& text) {
    text.clear();
    // With a zero buffer size LoadStringW hands out a pointer into the
    // read-only resource and its full length, so no fixed buffer cuts the text.
    const wchar_t* resource = nullptr;
    const int length = LoadStringW(OwnModule(), id, reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0 || resource == nullptr) return;
    const int bytes = WideCharToMultiByte(CP_ACP, 0, resource, length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return;
    text.resize(static_cast<std::size_t>(bytes));
    WideCharToMultiByte(CP_ACP, 0, resource, length, text.data(), bytes, nullptr, nullptr);
}

}  // namespace vexmor
