/*
 * Asks isatty about standard output or a path, and answers false when a path cannot be examined.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "vexmor/platform/terminal.h"

namespace vexmor::tool {

bool StandardOutputIsTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

bool PathIsTerminal(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISCHR(status.st_mode)) return false;
    // O_NOCTTY keeps the terminal from becoming the process's controlling one; O_NONBLOCK keeps
    // the open from waiting.
    const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool terminal = isatty(fd) == 1;
    close(fd);
    return terminal;
}

}  // namespace vexmor::tool
