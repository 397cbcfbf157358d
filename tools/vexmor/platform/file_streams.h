// Files and streams by descriptor: opened by UTF-8 path, read and written in
// bytes as they are (binary on Windows), through interrupted calls.
#ifndef VEXMOR_TOOLS_PLATFORM_FILE_STREAMS_H
#define VEXMOR_TOOLS_PLATFORM_FILE_STREAMS_H

#include <cstddef>
#include <string>
#include <string_view>

namespace vexmor::tool {

// The file `path` (UTF-8) opened for reading, in binary; -1 with errno set
// when it cannot be.
int OpenForReading(const std::string& path);

// Up to `room` bytes from `fd`: how many, 0 at the end, -1 with errno set.
long ReadSome(int fd, char* into, std::size_t room);

void CloseDescriptor(int fd);

// Whether a read of `fd` would not wait now: bytes are there, or the end.
bool InputReady(int fd);

// The bytes of `first` then `second` to `fd`, in one call where the system
// has one: how many of them were written (maybe fewer than all), -1 with
// errno set.
long WriteGathered(int fd, std::string_view first, std::string_view second);

// The descriptors of the standard streams.
inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;

}  // namespace vexmor::tool

#endif
