#include "profile/profile_reader.h"

#include "base/failure_guard.h"

namespace vexmor {

void ProfileReader::SetPath(const char* path) {
    path_ = (path == nullptr) ? "" : path;
    service_.reset();
}

void ProfileReader::UseService(std::string name, std::unique_ptr<ProfileService> service) {
    path_ = std::move(name);
    service_ = std::move(service);
}

ProfileService& ProfileReader::Service() {
    if (!service_) service_ = factory_(path_);
    return *service_;
}

CallReason ProfileReader::FileReason() const {
    if (service_) return service_->FileReason();
    return path_.empty() ? CallReason::NoProfile : CallReason::OutOfMemory;
}

HeapText ProfileReader::ReadKeyNames(const char* section) {
    HeapText list;
    // Running out of memory anywhere here gives null, never a failure.
    AbsorbOutOfMemory([&] { list = ReadKeyNameList(Service(), section); });
    return list;
}

void ProfileReader::VisitKeyNames(const char* section, ProfileNameVisitor& visitor) {
    ProfileService* service = nullptr;
    if (!AbsorbOutOfMemory([&] { service = &Service(); })) return;
    service->VisitKeyNames(section, visitor);
}

void ProfileReader::ReadKeys(const char* section, const ProfileKeySet& keys, ProfileKeyValues& values) {
    if (path_.empty()) return;
    Service().ReadKeys(section, keys, values);
}

std::string ProfileReader::ReadString(const char* section, const char* key, const char* defaultText) {
    if (defaultText == nullptr) defaultText = "";
    if (path_.empty()) return defaultText;
    char buffer[kValueBufferSize];
    ReadValue(section, key, defaultText, buffer);
    return buffer;
}

HeapText ProfileReader::ReadHeapText(const char* section, const char* key) {
    if (path_.empty()) return nullptr;
    char buffer[kValueBufferSize];
    ReadValue(section, key, "", buffer);
    return HeapText(CopyToHeap(buffer));
}

void ProfileReader::ReadValue(const char* section, const char* key, const char* defaultText,
                              char (&buffer)[kValueBufferSize]) {
    Service().GetString(section, key, defaultText, buffer, kValueBufferSize);
    buffer[kValueBufferSize - 1] = '\0';
}

std::int32_t ProfileReader::ReadInt(const char* section, const char* key, std::int32_t defaultValue) {
    if (path_.empty()) return defaultValue;
    return Service().GetInt(section, key, defaultValue);
}

}  // namespace vexmor
