// Loads the built library the way a host does and resolves its exports: on
// Windows VEXMOR.DLL by ordinal, on Linux libvexmor.so.1 by exported name.
#ifndef VEXMOR_TESTS_SUPPORT_LIBRARY_LOADER_H
#define VEXMOR_TESTS_SUPPORT_LIBRARY_LOADER_H

#include <string>

namespace vexmor::test {

using AnyFunction = void (*)();

class LoadedLibrary {
public:
    LoadedLibrary();
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool IsLoaded() const { return handle_ != nullptr; }
    const std::string& Error() const { return error_; }

    // The export as a host finds it: by ordinal where the platform has
    // ordinals, else by name. Null when it is missing.
    AnyFunction Export(const char* name, int ordinal) const;
    // The export looked up by its plain name only.
    AnyFunction ExportByName(const char* name) const;

    template <typename Function>
    Function Get(const char* name, int ordinal) const {
        return reinterpret_cast<Function>(Export(name, ordinal));
    }

private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace vexmor::test

#endif
