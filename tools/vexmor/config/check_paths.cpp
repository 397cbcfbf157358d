#include "vexmor/config/check_paths.h"

#include <sys/stat.h>

#include <optional>

#include <system_error>

namespace vexmor::tool {
namespace {

// `path` from the current folder, when it lies in it.
std::optional<std::filesystem::path> InCurrentFolder(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error) return std::nullopt;
    const std::filesystem::path relative = AbsolutePath(path).lexically_relative(current);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative;
}

}  // namespace

std::filesystem::path AbsolutePath(const std::filesystem::path& path) {
    if (path.is_absolute()) return path.lexically_normal();
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return (error ? path : current / path).lexically_normal();
}

bool IsRegularProfile(const std::string& profile) {
    struct stat status {};
    return profile != "-" && stat(profile.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string ShownPath(const std::filesystem::path& path) {
    const std::optional<std::filesystem::path> relative = InCurrentFolder(path);
    return relative ? relative->generic_string() : AbsolutePath(path).generic_string();
}

std::string PercentEncoded(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

FileUri ProfileUri(const std::string& profile) {
    if (profile == "-") return {"-", false};
    if (const std::optional<std::filesystem::path> relative = InCurrentFolder(profile))
        return {PercentEncoded(relative->generic_string()), true};
    return {"file://" + PercentEncoded(AbsolutePath(profile).generic_string()), false};
}

std::string CurrentFolderUri() {
    std::string folder = AbsolutePath(".").generic_string();
    if (!folder.ends_with('/')) folder += '/';
    return "file://" + PercentEncoded(folder);
}

}  // namespace vexmor::tool
