// The profile service of the Windows build: the system's profile functions,
// asked afresh on every request.
//
// What they can be handed. GetPrivateProfileStringA and GetPrivateProfileIntA
// convert the section, the key, the default and the path to UTF-16 into
// counted strings, and do not look whether that worked: a text of 32 767
// bytes or more does not fit, and the functions go on through a stale pointer
// (the 64-bit DLL under Wine 8 crashed on a [WebSites] key of 32 767 bytes,
// the 32-bit one on a section "Office" + a name of 32 766). Found by calling
// both functions from a plain 32- and 64-bit program under Wine, with each
// argument 32 765 to 100 000 bytes long, naming a section, a key and a file
// that exist: up to 32 766 bytes (kLongestProfileName) each is found, from
// 32 767 on none is. The key lists they answer have no such limit (a list of
// 100 000 bytes comes whole), nor do the buffer sizes; the library's other
// system calls (string resources, combo-box messages, the code page) are
// handed no text of the profile's. So a read that needs a longer name asks
// the null device instead, which reads as an empty file: the name is not
// there, and the system answers with the default as it treats it then. (Not
// the empty path: a file that cannot be opened at all keeps a default's
// quotes, where a missing or empty one drops them.)
#include <windows.h>

#include <new>
#include <string>

#include "profile/profile_service.h"
#include "profile/reader/windows_missing_file.h"

namespace vexmor {
namespace {

// Where the profile functions look for `path`: a name without a folder in
// the Windows folder, any other path as it is.
std::string WherePathLeads(const std::string& path) {
    if (path.find_first_of("\\/:") != std::string::npos) return path;
    char folder[MAX_PATH];
    const UINT length = GetWindowsDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return path;
    return std::string(folder, length) + "\\" + path;
}

// Why the file at `path` gives the profile functions its text or none: its
// attributes tell a folder, opening it for reading as they do tells the rest.
CallReason ProbeProfileFile(const std::string& path) noexcept {
    try {
        const std::string where = WherePathLeads(path);
        const DWORD attributes = GetFileAttributesA(where.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            return NamesNoFile(GetLastError()) ? CallReason::NoProfile : CallReason::Denied;
        }
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return CallReason::Folder;
        const HANDLE file =
            CreateFileA(where.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return NamesNoFile(GetLastError()) ? CallReason::NoProfile : CallReason::Denied;
        }
        CloseHandle(file);
        return CallReason::Answered;
    } catch (const std::bad_alloc&) {
        return CallReason::OutOfMemory;
    }
}

class SystemProfileService final : public ProfileService {
public:
    explicit SystemProfileService(std::string path)
        : path_(std::move(path)), pathFits_(FitsProfileFunctions(path_.c_str())) {}

    std::uint32_t GetString(const char* section, const char* key, const char* defaultText, char* buffer,
                            std::uint32_t size) override {
        if (!FitsProfileFunctions(defaultText)) defaultText = "";
        if (Fits(section, key)) {
            return static_cast<std::uint32_t>(
                GetPrivateProfileStringA(section, key, defaultText, buffer, size, path_.c_str()));
        }
        return static_cast<std::uint32_t>(
            GetPrivateProfileStringA(StandIn(section), StandIn(key), defaultText, buffer, size, kNoFile));
    }

    std::int32_t GetInt(const char* section, const char* key, std::int32_t defaultValue) override {
        if (Fits(section, key)) {
            return static_cast<std::int32_t>(GetPrivateProfileIntA(section, key, defaultValue, path_.c_str()));
        }
        return static_cast<std::int32_t>(GetPrivateProfileIntA(StandIn(section), StandIn(key), defaultValue, kNoFile));
    }

    // The system's functions answer a file they cannot open as a missing
    // one and say no more; the file itself is asked why, after the reads.
    CallReason FileReason() override {
        if (path_.empty() || !pathFits_) return CallReason::NoProfile;
        return ProbeProfileFile(path_);
    }

private:
    bool Fits(const char* section, const char* key) const {
        return pathFits_ && FitsProfileFunctions(section) && FitsProfileFunctions(key);
    }

    // The null device, and what is asked of it in a name's place: null stays
    // null, as it chooses the kind of answer (a list or a value).
    static constexpr const char* kNoFile = "NUL";
    static const char* StandIn(const char* name) { return name == nullptr ? nullptr : ""; }

    std::string path_;
    bool pathFits_;
};

}  // namespace

std::unique_ptr<ProfileService> OpenProfileService(const std::string& path) {
    return std::make_unique<SystemProfileService>(path);
}

}  // namespace vexmor
