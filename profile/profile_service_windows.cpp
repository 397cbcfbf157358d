// The profile service of the Windows build: the system's profile functions,
// asked afresh on every request.
#include <windows.h>

#include "profile/profile_service.h"

namespace vexmor {
namespace {

class SystemProfileService final : public ProfileService {
public:
    explicit SystemProfileService(std::string path) : path_(std::move(path)) {}

    std::uint32_t GetString(const char* section, const char* key, const char* defaultText, char* buffer,
                            std::uint32_t size) override {
        return static_cast<std::uint32_t>(
            GetPrivateProfileStringA(section, key, defaultText, buffer, size, path_.c_str()));
    }

    std::int32_t GetInt(const char* section, const char* key, std::int32_t defaultValue) override {
        return static_cast<std::int32_t>(GetPrivateProfileIntA(section, key, defaultValue, path_.c_str()));
    }

private:
    std::string path_;
};

}  // namespace

std::unique_ptr<ProfileService> OpenProfileService(const std::string& path) {
    return std::make_unique<SystemProfileService>(path);
}

}  // namespace vexmor
