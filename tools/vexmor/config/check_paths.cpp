/*
 * Settles where a path lies by its text and turns it into what messages and SARIF show.
 * AbsolutePath and InCurrentFolder ask for the current folder anew on each call, so results change
 * if the process changes folder in between. ShownPath and ProfileUri try the path relative to that
 * folder first and fall back to the absolute one. Text that goes into a URI passes through
 * GenericUtf8Of before PercentEncoded, so that '/' separates the parts and stays unescaped.
 */
#include "vexmor/config/check_paths.h"

#include <optional>

#include <system_error>

#include "vexmor/platform/file_identity.h"

namespace vexmor::tool {
namespace {

// `path` from the current folder, when it lies in it.
std::optional<std::filesystem::path> InCurrentFolder(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error) return std::nullopt;
    // Empty when the two share no root, as with another Windows drive.
    const std::filesystem::path relative = AbsolutePath(path).lexically_relative(current);
    // The first part is compared whole: from /a/b, /a/c.ini gives "../c.ini" and lies outside,
    // while a file named "..c.ini" in the folder still counts as inside.
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative;
}

}  // namespace

std::filesystem::path PathOfUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string GenericUtf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path AbsolutePath(const std::filesystem::path& path) {
    if (path.is_absolute()) return path.lexically_normal();
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    // Without a current folder to start from, a relative path stays relative and is just
    // normalized.
    return (error ? path : current / path).lexically_normal();
}

bool IsRegularProfile(const std::string& profile) {
    if (profile == "-") return false;
    const std::optional<FileStamp> stamp = StampOfPath(profile);
    return stamp && stamp->kind == FileKind::Regular;
}

std::string ShownPath(const std::filesystem::path& path) {
    const std::optional<std::filesystem::path> relative = InCurrentFolder(path);
    return GenericUtf8Of(relative ? *relative : AbsolutePath(path));
}

std::string PercentEncoded(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : bytes) {
        // Unsigned, so that a byte from 0x80 up gives indexes from 0 to 15 into kHex: 0xC3 becomes
        // "%C3".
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

std::string FileUriOfAbsolute(const std::filesystem::path& path) {
    const std::string generic = GenericUtf8Of(path);
    // A drive (C:) comes after a slash and keeps its colon: file:///C:/x.
    const std::size_t drive = path.has_root_name() ? GenericUtf8Of(path.root_name()).size() : 0;
    return "file://" + std::string(drive > 0 ? "/" : "") + generic.substr(0, drive) +
           PercentEncoded(std::string_view(generic).substr(drive));
}

FileUri ProfileUri(const std::string& profile) {
    if (profile == "-") return {"-", false};
    if (const std::optional<std::filesystem::path> relative = InCurrentFolder(PathOfUtf8(profile)))
        return {PercentEncoded(GenericUtf8Of(*relative)), true};
    return {FileUriOfAbsolute(AbsolutePath(PathOfUtf8(profile))), false};
}

std::string CurrentFolderUri() {
    std::string folder = FileUriOfAbsolute(AbsolutePath("."));
    // A relative URI replaces what follows the last '/' of its base, so without this slash the
    // folder's own name would be lost.
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

}  // namespace vexmor::tool
