// Seam: the platform's profile functions for one profile file. On Windows the
// system's GetPrivateProfileStringA/GetPrivateProfileIntA; on Linux our own
// reader with the same contract, answering the same on the same file.
#ifndef VEXMOR_PROFILE_PROFILE_SERVICE_H
#define VEXMOR_PROFILE_PROFILE_SERVICE_H

#include <cstdint>
#include <memory>
#include <string>

#include "base/call_reason.h"
#include "profile/heap_text.h"
#include "profile/profile_values.h"
#include "profile/section_reads.h"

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
    // A section, key or path longer than kLongestProfileName bytes, which the
    // system's functions cannot take, is never handed to them: the read is
    // answered as one of a file that does not exist. A longer default is
    // taken as the empty one.
    virtual std::uint32_t GetString(const char* section, const char* key, const char* defaultText, char* buffer,
                                    std::uint32_t size) = 0;

    // The contract of GetPrivateProfileIntA: `defaultValue` when the file, the
    // section or the key is absent, else the integer that the value's text
    // gives. Names too long for the system are answered as GetString says.
    virtual std::int32_t GetInt(const char* section, const char* key, std::int32_t defaultValue) = 0;

    // The readers of a whole section. Their answers are the keyed reads'
    // above; by default they are made of them, as the Windows service does,
    // and our own reader walks its image of the file instead.

    // Hands `visitor` each key name of `section` (not null) that the key list
    // of GetString with a null key gives, in file order, up to the first
    // empty name. Memory running out before the first name gives none;
    // ProfileKeptChanging and what `visitor` throws pass on.
    virtual void VisitKeyNames(const char* section, ProfileNameVisitor& visitor);

    // Hands `values` the value of each key of `keys` in `section` (not null):
    // a Text key's as GetString with the empty default into a buffer of
    // kValueBufferSize bytes gives it, an Integer key's as GetInt with the
    // default 0. Each slot is answered at most once; one that is not answered
    // reads as the empty text or 0, as for an absent key. At most
    // kProfileKeySetLimit keys. May throw std::bad_alloc, and the portable
    // service ProfileKeptChanging.
    virtual void ReadKeys(const char* section, const ProfileKeySet& keys, ProfileKeyValues& values);

    // Why the reads so far answered as they did: Answered when they came
    // from the file's text; NoProfile, Denied or Folder when the file gave
    // none and they answered as for a missing file; OutOfMemory when it could
    // not be loaded for lack of memory. The Windows service asks the file
    // itself when this is called; a service over text already in memory
    // answers Answered. Cannot fail.
    virtual CallReason FileReason() { return CallReason::Answered; }
};

// The key names of `section` through service.GetString with a null key, in a
// block that grows by 1024 bytes while the answer may have been cut (it is at
// least size - 2): each name followed by a NUL, one more NUL after the last.
// Null when memory runs out; ProfileKeptChanging passes on.
HeapText ReadKeyNameList(ProfileService& service, const char* section);

// Thrown by the portable service when its file changed under every read
// until the reader gave up: no answer from it can be shown to come from one
// version, and none is given. Unlike running out of memory, which a step of a
// call absorbs where it can, this fails the call.
class ProfileKeptChanging : public FailureWithReason {
public:
    ProfileKeptChanging()
        : FailureWithReason(CallReason::KeptChanging, "the profile file kept changing while it was read") {}
};

// The service for the file at `path`, for the life of one profile reader. The
// portable service reads the file once, on the first request, and answers
// every later request of this object from that image; the Windows service
// asks the system on every request. May throw std::bad_alloc, and the
// portable service ProfileKeptChanging on its first request.
std::unique_ptr<ProfileService> OpenProfileService(const std::string& path);

}  // namespace vexmor

#endif
