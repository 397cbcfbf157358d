// Whether --fix may write a mended profile back: it replaces the file by a
// new one renamed over it, which would override a file its owner made
// read-only, and would leave every other name of the file (a hard link) with
// the old text.
#ifndef VEXMOR_TOOLS_COMMANDS_WRITE_BACK_H
#define VEXMOR_TOOLS_COMMANDS_WRITE_BACK_H

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace vexmor::tool {

// Who runs the tool, as the file's mode bits are read for them.
struct Writer {
    uid_t user = 0;             // effective
    std::vector<gid_t> groups;  // effective and supplementary
};

// The process's own.
Writer CurrentWriter();

// Whether the mode bits let `writer` write `file`: the owner's bit for its
// owner, the group's for a member, the others' else. Root may write any file,
// so access() says yes to root for all of them; for root a file is writable
// when any write bit is set, and one that has none was made read-only on
// purpose.
bool ModeLetsWrite(const struct stat& file, const Writer& writer);

// Why the profile whose status (through links) is `file` must not be replaced
// by its mended copy, as a message goes on after the file's name; "" when it
// may be.
std::string WhyNotWriteBack(const struct stat& file, const Writer& writer);

}  // namespace vexmor::tool

#endif
