/*
 * Thin wrappers over the POSIX calls; opening, reading and writing start again after EINTR, which
 * means that nothing was transferred yet.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>

#include "vexmor/platform/file_streams.h"

namespace vexmor::tool {

int OpenForReading(const std::string& path) {
    for (;;) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

long ReadSome(int fd, char* into, std::size_t room) {
    for (;;) {
        const ssize_t got = read(fd, into, room);
        if (got >= 0 || errno != EINTR) return static_cast<long>(got);
    }
}

void CloseDescriptor(int fd) {
    close(fd);
}

bool InputReady(int fd) {
    pollfd ready{fd, POLLIN, 0};
    // The zero timeout makes this a glance. A hang-up or an error counts too, as poll reports
    // those unasked.
    return poll(&ready, 1, 0) > 0;
}

long WriteGathered(int fd, std::string_view first, std::string_view second) {
    // iovec has no const form, though writev only reads the parts.
    iovec parts[2] = {{const_cast<char*>(first.data()), first.size()},
                      {const_cast<char*>(second.data()), second.size()}};
    for (;;) {
        const ssize_t wrote = writev(fd, parts, 2);
        if (wrote >= 0 || errno != EINTR) return static_cast<long>(wrote);
    }
}

}  // namespace vexmor::tool
