#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "vexmor/platform/file_streams.h"
#include "vexmor/platform/wide_text_windows.h"

namespace vexmor::tool {

int OpenForReading(const std::string& path) {
    return _wopen(WideOf(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

long ReadSome(int fd, char* into, std::size_t room) {
    const auto size = static_cast<unsigned>(std::min<std::size_t>(room, INT_MAX));
    const int got = _read(fd, into, size);
    // A pipe whose writer has gone is the end of its bytes, not a failure.
    if (got < 0 && GetLastError() == ERROR_BROKEN_PIPE) return 0;
    return got;
}

void CloseDescriptor(int fd) {
    _close(fd);
}

bool InputReady(int fd) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    switch (GetFileType(handle)) {
        case FILE_TYPE_PIPE: {
            DWORD available = 0;
            // A pipe whose writer has gone has ended: a read returns at once.
            // One that cannot be asked is not read without waiting.
            if (PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) == 0)
                return GetLastError() == ERROR_BROKEN_PIPE;
            return available > 0;
        }
        case FILE_TYPE_CHAR: return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
        default: return true;  // a file never keeps a read waiting
    }
}

long WriteGathered(int fd, std::string_view first, std::string_view second) {
    // No gathering write for descriptors: the parts one after the other.
    long total = 0;
    for (const std::string_view part : {first, second}) {
        if (part.empty()) continue;
        const auto size = static_cast<unsigned>(std::min<std::size_t>(part.size(), INT_MAX));
        const int wrote = _write(fd, part.data(), size);
        if (wrote < 0) return total > 0 ? total : -1;
        total += wrote;
        if (static_cast<std::size_t>(wrote) < part.size()) break;
    }
    return total;
}

}  // namespace vexmor::tool
