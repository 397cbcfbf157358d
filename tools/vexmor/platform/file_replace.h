// Writing a file whole: a new file beside the old one, flushed to the disk,
// then renamed over it, so that a run that fails or is stopped leaves the old
// file as it was; and a device or a pipe written as `>` writes it.
#ifndef VEXMOR_TOOLS_PLATFORM_FILE_REPLACE_H
#define VEXMOR_TOOLS_PLATFORM_FILE_REPLACE_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexmor::tool {

// What a path (UTF-8) names now, through links.
struct PathTarget {
    enum class Kind : std::uint8_t { Missing, Regular, Other, Unknown } kind = Kind::Unknown;
    int error = 0;  // errno for Missing (a dangling link too) and Unknown
};
PathTarget TargetOf(const std::string& path);

// Writes `bytes` into the device or pipe `path`: 0, or the errno.
int WriteInPlace(const std::string& path, std::string_view bytes);

struct ReplaceFailure {
    int error = 0;
    std::string folder;  // the folder that refused the new file; "" when something else failed
};

// Replaces the regular file `path` (through a symbolic link: the file it
// names), or makes it when `exists` is false, with `bytes`: a new file in
// the same folder with the old file's permissions (a new one's as the
// system gives them), renamed over it once whole. Nothing on success; no
// temporary file is left either way.
std::optional<ReplaceFailure> ReplaceWhole(const std::string& path, bool exists, std::string_view bytes);

}  // namespace vexmor::tool

#endif
