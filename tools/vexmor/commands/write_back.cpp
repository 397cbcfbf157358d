#include "vexmor/commands/write_back.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "vexmor/commands/write_back_check.h"

namespace vexmor::tool {

Writer CurrentWriter() {
    Writer writer;
    writer.user = geteuid();
    writer.groups.push_back(getegid());
    const int count = getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> more(static_cast<std::size_t>(count));
        const int got = getgroups(count, more.data());
        if (got > 0) writer.groups.insert(writer.groups.end(), more.begin(), more.begin() + got);
    }
    return writer;
}

bool ModeLetsWrite(const struct stat& file, const Writer& writer) {
    if (writer.user == 0) return (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (writer.user == file.st_uid) return (file.st_mode & S_IWUSR) != 0;
    if (std::find(writer.groups.begin(), writer.groups.end(), file.st_gid) != writer.groups.end())
        return (file.st_mode & S_IWGRP) != 0;
    return (file.st_mode & S_IWOTH) != 0;
}

std::string WhyNotWriteBack(const struct stat& file, const Writer& writer) {
    if (!ModeLetsWrite(file, writer)) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(file.st_mode & 07777));
        // Some write bit, only not this writer's: the file is someone else's to change.
        if ((file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0) {
            return std::string("is read-only for you (mode ") + mode +
                   "): --fix writes no file its mode keeps you from writing; its owner may mend it, and --diff "
                   "shows the mends";
        }
        return std::string("is read-only (mode ") + mode +
               "): --fix writes no read-only file; make it writable (chmod u+w) to have it mended, or see the "
               "mends with --diff";
    }
    if (file.st_nlink > 1) return HardLinkRefusal(static_cast<std::size_t>(file.st_nlink - 1));
    return "";
}

}  // namespace vexmor::tool
