#include "profile/reader/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

namespace vexmor {

FileCalls SystemFileCalls() {
    // open() is variadic; the reader never passes a mode.
    return FileCalls{[](const char* path, int flags) { return ::open(path, flags); },
                     ::fstat,
                     ::fstatfs,
                     ::read,
                     ::lseek,
                     ::close,
                     ::clock_gettime,
                     ::nanosleep};
}

FileCalls& FileCallsInUse() {
    static FileCalls calls = SystemFileCalls();
    return calls;
}

}  // namespace vexmor
