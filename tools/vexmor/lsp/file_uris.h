// Between a client's file URIs and the paths they name, for what the server
// reads from disk besides the documents it is sent: their vexmor.toml.
#ifndef VEXMOR_TOOLS_LSP_FILE_URIS_H
#define VEXMOR_TOOLS_LSP_FILE_URIS_H

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexmor::tool::lsp {

// The absolute path of a file URI ("file:///a/b%20c", "file://localhost/a"),
// percent-decoded; nothing for another scheme (an untitled document), another
// host, or a path that no file can have (relative, or with a NUL byte).
std::optional<std::filesystem::path> FilePathOf(std::string_view uri);

// "file:///a/b%20c": the URI of an absolute path.
std::string FileUriOf(const std::filesystem::path& path);

}  // namespace vexmor::tool::lsp

#endif
