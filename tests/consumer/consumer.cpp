// A C++ host outside the tree, built against an installed VEXMOR. It asks for
// C++11; the package's target must raise that to what vexmor.hpp needs.
#include <cstdio>
#include <optional>
#include <string>

#include "vexmor.hpp"

static_assert(__cplusplus >= 201703L, "vexmor::vexmor gives its C++ hosts C++17");

int main() {
    const std::optional<std::string> name = vexmor::CountryName(1080);
    if (!name || *name != "Germany") return 1;
    std::printf("C++ %ld: %s\n", static_cast<long>(__cplusplus), name->c_str());
    return 0;
}
