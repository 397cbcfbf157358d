// How our own reader reads a profile file.
#ifndef VEXMOR_PROFILE_READER_PROFILE_FILE_H
#define VEXMOR_PROFILE_READER_PROFILE_FILE_H

#include <cstdint>
#include <optional>
#include <string>

#include "profile/reader/profile_bytes.h"

namespace vexmor {

// Why a read of a profile file gave no bytes. The library answers every one
// of them as a missing file except KeptChanging, which fails the call, and
// tells the host which through the thread's last error; the tool tells them
// apart for a person.
enum class ProfileFileFailure : std::uint8_t {
    None,
    Missing,       // no file by that name (or an empty path)
    Directory,     // the path names a folder
    NotRegular,    // a FIFO, a device or a socket
    Unreadable,    // open(), fstat() or read() failed for another reason
    TooLarge,      // more than kMaxProfileFileBytes
    KeptChanging,  // rewritten under every read until the reader gave up
};

struct ProfileFileRead {
    std::optional<ProfileBytes> bytes;  // the file's bytes, from one version of it
    ProfileFileFailure failure = ProfileFileFailure::None;
    int error = 0;  // the errno of the call that failed, where one did
};

// The bytes of the regular file at `path`, all of them from one version of
// the file, however it is saved meanwhile (see profile_file.cpp for
// what that rests on). A file saved again and again waits the reader out for
// at most kGiveUpAfterSeconds; then the read fails as KeptChanging. May throw
// std::bad_alloc.
ProfileFileRead ReadRegularProfileFile(const std::string& path);

// How long a read waits for a file that changes under it before it gives up.
inline constexpr int kGiveUpAfterSeconds = 3;

}  // namespace vexmor

#endif
