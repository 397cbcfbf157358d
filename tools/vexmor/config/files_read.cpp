#include "vexmor/config/files_read.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace vexmor::tool {
namespace {

// The language server reads on more than one thread.
std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}

// Each file once, however often it is read: a server that rereads its
// configuration on every save keeps one entry for it.
std::vector<FileRead>& Noted() {
    static std::vector<FileRead> noted;
    return noted;
}

void Note(const struct stat& status, std::string_view shown, std::string_view role) {
    const std::lock_guard<std::mutex> lock(Guard());
    std::vector<FileRead>& noted = Noted();
    const bool known = std::any_of(noted.begin(), noted.end(), [&](const FileRead& file) {
        return file.device == status.st_dev && file.inode == status.st_ino;
    });
    if (!known) noted.push_back({std::string(shown), std::string(role), status.st_dev, status.st_ino});
}

}  // namespace

void NoteFileReadAt(int fd, std::string_view shown, std::string_view role) {
    struct stat status {};
    if (fstat(fd, &status) == 0) Note(status, shown, role);
}

void NoteFileRead(const std::string& path, std::string_view shown, std::string_view role) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) Note(status, shown, role);
}

std::optional<FileRead> FileReadAs(const struct stat& file) {
    const std::lock_guard<std::mutex> lock(Guard());
    for (const FileRead& read : Noted()) {
        if (read.device == file.st_dev && read.inode == file.st_ino) return read;
    }
    return std::nullopt;
}

}  // namespace vexmor::tool
