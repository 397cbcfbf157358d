// Where vexmor check's files are, for the paths it shows and looks from:
// absolute and lexically normal, and as URIs for SARIF.
#ifndef VEXMOR_TOOLS_CONFIG_CHECK_PATHS_H
#define VEXMOR_TOOLS_CONFIG_CHECK_PATHS_H

#include <filesystem>
#include <string>
#include <string_view>

namespace vexmor::tool {

// A path the tool holds as UTF-8 (arguments, URIs, vexmor.toml) and back:
// std::filesystem reads a plain string in the system's code page, which on
// Windows is not UTF-8.
std::filesystem::path PathOfUtf8(std::string_view utf8);
std::string Utf8Of(const std::filesystem::path& path);
// With '/' between the parts on every system.
std::string GenericUtf8Of(const std::filesystem::path& path);

// `path` from the root, without "." and "..": the current folder's for a
// relative one, its links not followed.
std::filesystem::path AbsolutePath(const std::filesystem::path& path);

// Whether a profile argument names a regular file (not "-", a pipe or a
// device): a file that has a folder, and that --fix can replace.
bool IsRegularProfile(const std::string& profile);

// `path` from the current folder when it lies in it, else from the root.
std::string ShownPath(const std::filesystem::path& path);

// The file URI of an absolute path: file:///home/x.ini, file:///C:/x.ini.
std::string FileUriOfAbsolute(const std::filesystem::path& path);

// Bytes as a URI's path writes them (RFC 3986): letters, digits, "-._~" and
// '/' as they are, every other byte as %XX.
std::string PercentEncoded(std::string_view bytes);

// Where SARIF puts a profile: its path from the current folder, percent-
// encoded, when it lies there (read against the current folder's URI), else
// an absolute file URI. Standard input is "-".
struct FileUri {
    std::string uri;
    bool relative = false;
};
FileUri ProfileUri(const std::string& profile);

// "file:///current/folder/", the base that relative URIs start from.
std::string CurrentFolderUri();

}  // namespace vexmor::tool

#endif
