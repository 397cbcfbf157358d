#include <dlfcn.h>

#include "support/library_loader.h"

namespace vexmor::test {

LoadedLibrary::LoadedLibrary() {
    handle_ = dlopen(VEXMOR_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) error_ = dlerror();
}

LoadedLibrary::~LoadedLibrary() {
    if (handle_ != nullptr) dlclose(handle_);
}

AnyFunction LoadedLibrary::Export(const char* name, int /*ordinal*/) const {
    return ExportByName(name);
}

AnyFunction LoadedLibrary::ExportByName(const char* name) const {
    if (handle_ == nullptr) return nullptr;
    return reinterpret_cast<AnyFunction>(dlsym(handle_, name));
}

}  // namespace vexmor::test
