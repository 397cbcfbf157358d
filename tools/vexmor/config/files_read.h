// The files one run of the tool has read or tried to read, by identity (on
// POSIX device and inode). Whatever the run writes (-o) must replace none of
// them, whichever reader took it in: each reader notes its file here as it
// opens it.
#ifndef VEXMOR_TOOLS_CONFIG_FILES_READ_H
#define VEXMOR_TOOLS_CONFIG_FILES_READ_H

#include <optional>
#include <string>
#include <string_view>

#include "vexmor/platform/file_identity.h"

namespace vexmor::tool {

struct FileRead {
    std::string shown;  // as the run named it ("standard input" for "-")
    std::string role;   // what the run read it as: "profile", "configuration"
    FileIdentity identity;
};

// Notes the file open on `fd` as read.
void NoteFileReadAt(int fd, std::string_view shown, std::string_view role);

// Notes the file that `path` names now, through links, as read; nothing when
// there is none. Also for a file that could not be read: trying to read it
// was enough to make it one the run must not replace.
void NoteFileRead(const std::string& path, std::string_view shown, std::string_view role);

// The first file noted that is `file`; nothing when the run has read no such
// file.
std::optional<FileRead> FileReadAs(const FileIdentity& file);

}  // namespace vexmor::tool

#endif
