#include "vexmor/profile_argument.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "profile/profile_image.h"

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

std::optional<std::string> ReadProfileFile(const std::string& path) {
    if (!CheckProfileReadable(path)) return std::nullopt;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxProfileFileBytes) {
        std::cerr << "vexmor: " << path << ": larger than " << (kMaxProfileFileBytes >> 30)
                  << " GiB; the library reads it as a missing file\n";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        std::cerr << "vexmor: " << path << ": cannot be read\n";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace vexmor::tool
