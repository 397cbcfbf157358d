// POSIX: open, fstat, read, as close to the kernel as a reader can get.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "whole_file_read.h"

namespace vexmor::bench {

bool ReadWholeFile(const char* path, WholeFile& file) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    bool whole = ::fstat(fd, &status) == 0 && status.st_size >= 0;
    if (whole) {
        file.size = static_cast<std::size_t>(status.st_size);
        file.bytes = std::make_unique_for_overwrite<char[]>(file.size);
        std::size_t done = 0;
        while (done < file.size) {
            const ssize_t got = ::read(fd, file.bytes.get() + done, file.size - done);
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        whole = done == file.size;
    }
    ::close(fd);
    return whole;
}

}  // namespace vexmor::bench
