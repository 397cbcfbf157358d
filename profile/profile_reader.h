// Everything the library learns from a profile file goes through one reader.
// Each operation that reads the profile makes its own reader, sets the path
// once and destroys the reader before it returns; nothing outlives it.
#ifndef VEXMOR_PROFILE_PROFILE_READER_H
#define VEXMOR_PROFILE_PROFILE_READER_H

#include <cstdint>
#include <memory>
#include <string>

#include "profile/heap_text.h"
#include "profile/profile_service.h"
#include "profile/profile_values.h"

namespace vexmor {

class ProfileReader {
public:
    using ServiceFactory = std::unique_ptr<ProfileService> (*)(const std::string& path);

    // The factory is a seam for tests; the library always uses the platform's.
    explicit ProfileReader(ServiceFactory factory = OpenProfileService) : factory_(factory) {}

    // Sets the profile's path; null gives the empty path, which no read sends
    // to the file except ReadKeyNames and VisitKeyNames (the service answers
    // it as a missing file).
    void SetPath(const char* path);
    const std::string& Path() const { return path_; }

    // Reads through a service already open (a profile held in memory) instead
    // of one opened on a path; `name` stands in for the path and must not be
    // empty, or no read would reach the service.
    void UseService(std::string name, std::unique_ptr<ProfileService> service);

    // The service that answers this reader's reads, opened on the first use.
    // May throw std::bad_alloc.
    ProfileService& Service();

    // The section's key names in file order, each followed by a NUL, with one
    // more NUL after the last; the first byte is NUL when there are none.
    // Null when memory runs out; a file that kept changing throws
    // ProfileKeptChanging. The block grows by 1024 bytes while the service's
    // answer may have been cut (at least size - 2).
    HeapText ReadKeyNames(const char* section);

    // The key's value, at most 259 bytes, or `defaultText` (null: empty) when
    // the file, section or key is absent. With an empty path the default comes
    // back whole and the file is not asked. Throws std::bad_alloc.
    std::string ReadString(const char* section, const char* key, const char* defaultText);

    // ReadString with the empty default, handed out as a heap copy: null for an
    // empty or missing value and when the copy cannot be allocated. Spares the
    // intermediate text of ReadString + CopyToHeap.
    HeapText ReadHeapText(const char* section, const char* key);

    // The key's integer, or `defaultValue`; with an empty path the default.
    // The portable service may throw std::bad_alloc while it loads the file.
    std::int32_t ReadInt(const char* section, const char* key, std::int32_t defaultValue);

    // The section's listed key names, each handed to `visitor` in turn (see
    // ProfileService::VisitKeyNames): the names that ReadKeyNames lists, up
    // to the first empty one, without a list in memory. Memory running out
    // before the first name gives none; ProfileKeptChanging and what
    // `visitor` throws pass on.
    void VisitKeyNames(const char* section, ProfileNameVisitor& visitor);

    // The keys of `keys` in `section`, read at once (see
    // ProfileService::ReadKeys): each answered as ReadString or ReadInt with
    // the default 0 answers it. With an empty path nothing is read. Throws
    // std::bad_alloc, and ProfileKeptChanging from the portable service.
    void ReadKeys(const char* section, const ProfileKeySet& keys, ProfileKeyValues& values);

    // Why this reader's reads answered as they did (ProfileService::FileReason):
    // NoProfile for the empty path. With a path but no service yet, the
    // reads were cut short before the file was asked, or the service could
    // not be made, which only running out of memory does: OutOfMemory.
    CallReason FileReason() const;

private:
    // The value, or the default, through the service into a fixed buffer.
    void ReadValue(const char* section, const char* key, const char* defaultText, char (&buffer)[kValueBufferSize]);

    std::string path_;
    ServiceFactory factory_;
    std::unique_ptr<ProfileService> service_;
};

}  // namespace vexmor

#endif
