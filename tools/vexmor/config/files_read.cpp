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

void Note(const std::optional<FileIdentity>& identity, std::string_view shown, std::string_view role) {
    if (!identity) return;
    const std::lock_guard<std::mutex> lock(Guard());
    std::vector<FileRead>& noted = Noted();
    const bool known =
        std::any_of(noted.begin(), noted.end(), [&](const FileRead& file) { return file.identity == *identity; });
    if (!known) noted.push_back({std::string(shown), std::string(role), *identity});
}

}  // namespace

void NoteFileReadAt(int fd, std::string_view shown, std::string_view role) {
    Note(IdentityOfDescriptor(fd), shown, role);
}

void NoteFileRead(const std::string& path, std::string_view shown, std::string_view role) {
    Note(IdentityOfPath(path), shown, role);
}

std::optional<FileRead> FileReadAs(const FileIdentity& file) {
    const std::lock_guard<std::mutex> lock(Guard());
    for (const FileRead& read : Noted()) {
        if (read.identity == file) return read;
    }
    return std::nullopt;
}

}  // namespace vexmor::tool
