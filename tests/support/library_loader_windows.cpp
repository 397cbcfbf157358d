#include <windows.h>

#include "support/library_loader.h"

namespace vexmor::test {

LoadedLibrary::LoadedLibrary() {
    handle_ = LoadLibraryA(VEXMOR_MODULE_PATH);
    if (handle_ == nullptr) error_ = "LoadLibraryA failed with error " + std::to_string(GetLastError());
}

LoadedLibrary::~LoadedLibrary() {
    if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
}

AnyFunction LoadedLibrary::Export(const char* /*name*/, int ordinal) const {
    if (handle_ == nullptr) return nullptr;
    FARPROC proc = GetProcAddress(static_cast<HMODULE>(handle_), MAKEINTRESOURCEA(ordinal));
    return reinterpret_cast<AnyFunction>(reinterpret_cast<void*>(proc));
}

AnyFunction LoadedLibrary::ExportByName(const char* name) const {
    if (handle_ == nullptr) return nullptr;
    FARPROC proc = GetProcAddress(static_cast<HMODULE>(handle_), name);
    return reinterpret_cast<AnyFunction>(reinterpret_cast<void*>(proc));
}

}  // namespace vexmor::test
