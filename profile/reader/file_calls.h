// The system calls through which our own reader reaches a profile file,
// in one table of function pointers so that a test can replace them: make
// each call fail in turn, or let time pass without waiting for it. Internal to
// the library: not part of its API.
#ifndef VEXMOR_PROFILE_READER_FILE_CALLS_H
#define VEXMOR_PROFILE_READER_FILE_CALLS_H

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>
#include <time.h>

#include <cstddef>

namespace vexmor {

// Each entry has the contract of the POSIX or Linux call of its name; `open`
// is the two-argument form (no file is created).
struct FileCalls {
    int (*open)(const char* path, int flags);
    int (*fstat)(int fd, struct stat* status);
    int (*fstatfs)(int fd, struct statfs* status);
    ssize_t (*read)(int fd, void* buffer, std::size_t size);
    off_t (*lseek)(int fd, off_t offset, int whence);
    int (*close)(int fd);
    int (*clockGettime)(clockid_t clock, struct timespec* now);
    int (*nanosleep)(const struct timespec* duration, struct timespec* remaining);
};

// The system's own calls.
FileCalls SystemFileCalls();

// The table the reader calls through: the system's calls unless a test has
// put its own in. Changed only while no call of the library runs.
FileCalls& FileCallsInUse();

}  // namespace vexmor

#endif
