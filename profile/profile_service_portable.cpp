// The profile service where the Windows profile functions do not exist: our
// own reader, answering as those functions answer on the same file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>

#include "profile/profile_image.h"
#include "profile/profile_rules.h"
#include "profile/profile_service.h"

namespace vexmor {
namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// The whole file at `path`, or nothing when the path names no readable regular
// file. O_NONBLOCK keeps open() from waiting for a FIFO's writer; the FIFO, a
// device or a directory is then turned away by fstat() before any read.
std::optional<std::string> ReadRegularFile(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return std::nullopt;
    struct stat status {};
    if (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > kMaxProfileFileBytes) {
        return std::nullopt;
    }

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t used = 0;
    char more[4096];
    for (;;) {
        // Read into the string while it has room, then into a small buffer, so
        // that a file of the size fstat() gave is read without a second copy
        // and a file that grew meanwhile is still read to its end.
        const bool intoBytes = used < bytes.size();
        char* target = intoBytes ? bytes.data() + used : more;
        const std::size_t room = intoBytes ? bytes.size() - used : sizeof more;
        const ssize_t got = read(file.get(), target, room);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (got == 0)
            break;
        if (intoBytes) {
            used += static_cast<std::size_t>(got);
        } else {
            if (bytes.size() + static_cast<std::size_t>(got) > kMaxProfileFileBytes) {
                return std::nullopt;
            }
            bytes.append(more, static_cast<std::size_t>(got));
            used = bytes.size();
        }
    }
    bytes.resize(used);  // the file shrank while it was read
    return bytes;
}

// Copies `text` without its quotes, cut to size - 1 bytes and NUL-terminated.
// `size` is at least 1. (Wine cuts one byte more when the unquoted text just
// fills size - 1 bytes; the documented cut is the one followed here.)
std::uint32_t CopyText(std::string_view text, char* buffer, std::uint32_t size) {
    const std::string_view shown = UnquoteProfileValue(text);
    const std::size_t length = std::min<std::size_t>(shown.size(), size - 1);
    std::copy_n(shown.begin(), length, buffer);
    buffer[length] = '\0';
    return static_cast<std::uint32_t>(length);
}

// Windows drops trailing spaces (not tabs) of the default of a keyed read, but
// never its first character.
std::string_view WithoutTrailingSpaces(std::string_view text) {
    while (text.size() > 1 && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Writes names, each followed by a NUL, and one more NUL after the last. A
// list that does not fit is cut after size - 2 bytes, wherever that falls, and
// ends with two NULs as documented (Wine leaves the last byte as it was).
// `size` is at least 2.
class NameListWriter {
  public:
    NameListWriter(char* buffer, std::uint32_t size) : buffer_(buffer), room_(size - 2) {}

    void Add(std::string_view name) {
        if (cut_)
            return;
        const std::size_t left = room_ - used_;
        if (name.size() + 1 <= left) {
            std::copy_n(name.begin(), name.size(), buffer_ + used_);
            buffer_[used_ + name.size()] = '\0';
            used_ += name.size() + 1;
            return;
        }
        std::copy_n(name.begin(), left, buffer_ + used_);
        used_ = room_;
        cut_ = true;
    }

    // The bytes of names and their NULs, without the final NUL.
    std::uint32_t Finish() {
        buffer_[used_] = '\0';
        if (cut_)
            buffer_[used_ + 1] = '\0';
        return static_cast<std::uint32_t>(used_);
    }

  private:
    char* buffer_;
    std::size_t room_;
    std::size_t used_ = 0;
    bool cut_ = false;
};

class PortableProfileService final : public ProfileService {
  public:
    explicit PortableProfileService(std::string path) : path_(std::move(path)) {}

    std::uint32_t GetString(const char* section, const char* key, const char* defaultText,
                            char* buffer, std::uint32_t size) override {
        if (buffer == nullptr || size == 0)
            return 0;
        const ProfileImage* image = Image();
        if (section == nullptr)
            return CopySectionNames(image, buffer, size);

        const std::string_view fallback = defaultText != nullptr ? defaultText : "";
        // Blanks around the section's name count for a key list, not for a value.
        if (key == nullptr) {
            const ProfileSection* found = image != nullptr ? image->FindSection(section) : nullptr;
            return CopyKeyNames(image, found, fallback, buffer, size);
        }
        const ProfileSection* found =
            image != nullptr ? image->FindSection(TrimProfileBlanks(section)) : nullptr;
        if (found != nullptr) {
            const ProfileEntry* entry = image->FindEntry(*found, TrimProfileBlanks(key));
            if (entry != nullptr && entry->HasValue()) {
                return CopyText(image->Text(entry->value), buffer, size);
            }
        }
        return CopyText(WithoutTrailingSpaces(fallback), buffer, size);
    }

    std::int32_t GetInt(const char* section, const char* key, std::int32_t defaultValue) override {
        // The value is read as text first, into the small buffer that Windows uses.
        char text[kProfileIntTextSize];
        if (GetString(section, key, "", text, sizeof text) == 0)
            return defaultValue;
        return ParseProfileInt(text);
    }

  private:
    // The file is read on the first request only, so that every answer of this
    // object comes from one version of it. A load that ran out of memory is
    // tried again by the next request.
    const ProfileImage* Image() {
        if (!loaded_) {
            std::optional<std::string> bytes = ReadRegularFile(path_);
            if (bytes)
                image_.emplace(ProfileImage::FromBytes(std::move(*bytes)));
            loaded_ = true;
        }
        return image_ ? &*image_ : nullptr;
    }

    static std::uint32_t CopySectionNames(const ProfileImage* image, char* buffer,
                                          std::uint32_t size) {
        if (image == nullptr || size < 2) {
            buffer[0] = '\0';
            return 0;
        }
        NameListWriter list(buffer, size);
        // Sections with an empty name (the part above the first header, "[]")
        // are not listed.
        for (const ProfileSection& section : image->Sections()) {
            const std::string_view name = image->Text(section.name);
            if (!name.empty())
                list.Add(name);
        }
        return list.Finish();
    }

    static std::uint32_t CopyKeyNames(const ProfileImage* image, const ProfileSection* section,
                                      std::string_view fallback, char* buffer, std::uint32_t size) {
        if (section == nullptr)
            return CopyText(fallback, buffer, size);
        // A list that would begin with an empty name, or have none at all, is
        // answered like an absent section; so is one with no room for a name.
        const auto entries = image->Entries(*section);
        const auto first = std::find_if(entries.begin(), entries.end(), [image](const auto& entry) {
            return IsListedKey(*image, entry);
        });
        if (first == entries.end() || first->name.length == 0 || size <= 2) {
            return CopyText(fallback, buffer, size);
        }
        NameListWriter list(buffer, size);
        for (auto entry = first; entry != entries.end(); ++entry) {
            if (IsListedKey(*image, *entry))
                list.Add(image->Text(entry->name));
        }
        return list.Finish();
    }

    std::string path_;
    bool loaded_ = false;
    std::optional<ProfileImage> image_;
};

}  // namespace

std::unique_ptr<ProfileService> OpenProfileService(const std::string& path) {
    return std::make_unique<PortableProfileService>(path);
}

}  // namespace vexmor
