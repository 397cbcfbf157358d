#include "vexmor/lsp/file_uris.h"

#include "vexmor/config/check_paths.h"
#include "vexmor/text/edit_distance.h"

namespace vexmor::tool::lsp {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::filesystem::path> FilePathOf(std::string_view uri) {
    constexpr std::string_view kScheme = "file://";
    if (Lower(uri.substr(0, kScheme.size())) != kScheme) return std::nullopt;
    uri.remove_prefix(kScheme.size());
    // A query or a fragment is no part of the path.
    uri = uri.substr(0, uri.find_first_of("?#"));
    const std::size_t slash = uri.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = uri.substr(0, slash);
    if (!host.empty() && Lower(host) != "localhost") return std::nullopt;
    std::string path;
    for (std::size_t at = slash; at < uri.size(); ++at) {
        if (uri[at] != '%') {
            path += uri[at];
            continue;
        }
        const int high = at + 2 < uri.size() ? HexValue(uri[at + 1]) : -1;
        const int low = high >= 0 ? HexValue(uri[at + 2]) : -1;
        if (low < 0) return std::nullopt;
        path += static_cast<char>(high * 16 + low);
        at += 2;
    }
    if (path.find('\0') != std::string::npos) return std::nullopt;
    // file:///C:/x names C:/x where paths have drives; elsewhere no path has one.
    if (path.size() > 1 && PathOfUtf8(path.substr(1)).has_root_name()) path.erase(0, 1);
    return PathOfUtf8(path);
}

std::string FileUriOf(const std::filesystem::path& path) {
    return FileUriOfAbsolute(path);
}

}  // namespace vexmor::tool::lsp
