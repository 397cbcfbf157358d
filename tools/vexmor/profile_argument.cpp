#include "vexmor/profile_argument.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace vexmor::tool {

bool CheckProfileReadable(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        std::cerr << "vexmor: " << path << ": no such file; give the path of a profile (INI) file\n";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        std::cerr << "vexmor: " << path << ": not a regular file; give the path of a profile (INI) file\n";
        return false;
    }
    if (!std::ifstream(path, std::ios::binary)) {
        std::cerr << "vexmor: " << path << ": cannot be read (check its permissions)\n";
        return false;
    }
    return true;
}

}  // namespace vexmor::tool
