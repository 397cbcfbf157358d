// Seam: the platform's profile functions for one profile file. On Windows the
// system's GetPrivateProfileStringA/GetPrivateProfileIntA; on Linux our own
// reader with the same contract, answering the same on the same file.
#ifndef VEXMOR_PROFILE_PROFILE_SERVICE_H
#define VEXMOR_PROFILE_PROFILE_SERVICE_H

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace vexmor {

class ProfileService {
public:
    virtual ~ProfileService() = default;

    // The contract of GetPrivateProfileStringA.
    // With a key: copies the key's value into `buffer`, or `defaultText` when
    // the file, the section or the key is absent, cut to size - 1 bytes and
    // NUL-terminated; returns the bytes copied without the NUL.
    // With a null key: copies the section's key names in file order, each
    // followed by a NUL, and one more NUL after the last. When they do not fit
    // the list is cut, the buffer ends with two NULs and the result is exactly
    // size - 2. When the file or section is absent, or the list would be
    // empty or begin with an empty name, `defaultText` is copied. With a null
    // section: the names of all sections alike, but never `defaultText`.
    // `size` 0 writes nothing. An empty path, or one that names no readable
    // regular file, is answered as a file that does not exist.
    virtual std::uint32_t GetString(const char* section, const char* key, const char* defaultText, char* buffer,
                                    std::uint32_t size) = 0;

    // The contract of GetPrivateProfileIntA: `defaultValue` when the file, the
    // section or the key is absent, else the integer that the value's text gives.
    virtual std::int32_t GetInt(const char* section, const char* key, std::int32_t defaultValue) = 0;
};

// Thrown by the portable service when its file changed under every read
// until the reader gave up: no answer from it can be shown to come from one
// version, and none is given. Unlike running out of memory, which a step of a
// call absorbs where it can, this fails the call.
class ProfileKeptChanging : public std::runtime_error {
public:
    ProfileKeptChanging() : std::runtime_error("the profile file kept changing while it was read") {}
};

// The service for the file at `path`, for the life of one profile reader. The
// portable service reads the file once, on the first request, and answers
// every later request of this object from that image; the Windows service
// asks the system on every request. May throw std::bad_alloc, and the
// portable service ProfileKeptChanging on its first request.
std::unique_ptr<ProfileService> OpenProfileService(const std::string& path);

}  // namespace vexmor

#endif
