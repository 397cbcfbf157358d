// Our own reader's profile service: answering from the image of the file as
// the Windows profile functions answer on the same file. Reading the file is
// profile_file.cpp's job.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "base/failure_guard.h"
#include "profile/profile_service.h"
#include "profile/reader/profile_image.h"
#include "profile/reader/profile_rules.h"
#include "profile/reader/reader_service.h"

namespace vexmor {
namespace {

// Copies `text`, cut to size - 1 bytes and NUL-terminated. `size` is at
// least 1. (Wine cuts one byte more when a quoted value just fills size - 1
// bytes; the documented cut is the one followed here.)
std::uint32_t CopyText(std::string_view text, char* buffer, std::uint32_t size) {
    const std::string_view kept = CutToBuffer(text, size);
    std::copy_n(kept.begin(), kept.size(), buffer);
    buffer[kept.size()] = '\0';
    return static_cast<std::uint32_t>(kept.size());
}

// Windows drops trailing spaces (not tabs) of the default of a keyed read, but
// never its first character.
std::string_view WithoutTrailingSpaces(std::string_view text) {
    while (text.size() > 1 && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Copies `names` (each followed by its NUL) and one more NUL. A list that
// does not fit is cut after size - 2 bytes, wherever that falls, and ends with
// two NULs as documented (Wine leaves the last byte as it was). `size` is at
// least 2; `names` is the whole list or at least its first size - 1 bytes.
// The result counts the names and their NULs, without the final NUL.
std::uint32_t CopyNameList(std::string_view names, char* buffer, std::uint32_t size) {
    const std::size_t room = size - 2;
    if (names.size() <= room) {
        std::copy_n(names.begin(), names.size(), buffer);
        buffer[names.size()] = '\0';
        return static_cast<std::uint32_t>(names.size());
    }
    std::copy_n(names.begin(), room, buffer);
    buffer[room] = '\0';
    buffer[room + 1] = '\0';
    return static_cast<std::uint32_t>(room);
}

// Adds a name and its NUL. Running out of memory throws before `names` changes.
void AppendName(std::string& names, std::string_view name) {
    names.reserve(names.size() + name.size() + 1);
    names.append(name);
    names += '\0';
}

// What a read that gave no bytes tells the host: the library answers each
// as a missing file, but a file that is there and may not be read is not one.
CallReason ReasonOf(ProfileFileFailure failure) {
    switch (failure) {
        case ProfileFileFailure::None: return CallReason::Answered;
        case ProfileFileFailure::Missing: return CallReason::NoProfile;
        case ProfileFileFailure::Directory: return CallReason::Folder;
        case ProfileFileFailure::NotRegular:
        case ProfileFileFailure::Unreadable:
        case ProfileFileFailure::TooLarge: return CallReason::Denied;
        case ProfileFileFailure::KeptChanging: return CallReason::KeptChanging;
    }
    return CallReason::Denied;
}

class ReaderService final : public ProfileService {
public:
    static std::unique_ptr<ProfileService> ForFile(std::string path) {
        auto service = std::unique_ptr<ReaderService>(new ReaderService);
        service->path_ = std::move(path);
        return service;
    }
    static std::unique_ptr<ProfileService> ForBytes(std::string fileBytes) {
        auto service = std::unique_ptr<ReaderService>(new ReaderService);
        service->givenBytes_ = std::move(fileBytes);
        return service;
    }
    static std::unique_ptr<ProfileService> ForImage(std::shared_ptr<const ProfileImage> image) {
        auto service = std::unique_ptr<ReaderService>(new ReaderService);
        service->reason_ = image ? CallReason::Answered : CallReason::NoProfile;
        service->image_ = std::move(image);
        service->loaded_ = true;
        return service;
    }

    std::uint32_t GetString(const char* section, const char* key, const char* defaultText, char* buffer,
                            std::uint32_t size) override {
        if (buffer == nullptr || size == 0) return 0;
        // Names too long for the Windows functions are asked of no file there.
        const ProfileImage* image = FitsProfileFunctions(section) && FitsProfileFunctions(key) ? Image() : nullptr;
        if (section == nullptr) return CopySectionNames(image, buffer, size);

        const std::string_view fallback =
            defaultText != nullptr && FitsProfileFunctions(defaultText) ? defaultText : "";
        // Blanks around the section's name count for a key list, not for a value.
        if (key == nullptr) {
            const ProfileSection* found = image != nullptr ? FindSection(*image, section) : nullptr;
            return CopyKeyNames(image, found, fallback, buffer, size);
        }
        const ProfileSection* found = image != nullptr ? FindSection(*image, TrimProfileBlanks(section)) : nullptr;
        if (found != nullptr) {
            const ProfileEntry* entry = image->FindEntry(*found, TrimProfileBlanks(key));
            if (entry != nullptr && entry->HasValue()) return CopyText(image->Value(*entry), buffer, size);
        }
        // A default loses its quotes as a value does.
        return CopyText(UnquoteProfileValue(WithoutTrailingSpaces(fallback)), buffer, size);
    }

    std::int32_t GetInt(const char* section, const char* key, std::int32_t defaultValue) override {
        // The value is read as text first, into the small buffer that Windows uses.
        char text[kProfileIntTextSize];
        GetString(section, key, "", text, sizeof text);
        return ProfileIntOfValue(text, defaultValue);
    }

    // The list as a reader walks it: up to its first empty name.
    void VisitKeyNames(const char* section, ProfileNameVisitor& visitor) override {
        // A file that cannot be loaded lists nothing, as its key list answers.
        const ProfileImage* image = nullptr;
        if (!FitsProfileFunctions(section)) return;
        if (!AbsorbOutOfMemory([&] { image = Image(); }) || image == nullptr) return;
        // Blanks around the section's name count for a key list.
        const ProfileSection* found = image->FindSection(section);
        if (found == nullptr) return;
        for (const ProfileEntry& entry : image->Entries(*found)) {
            if (!IsListedKey(*image, entry)) continue;
            const std::string_view name = image->Text(entry.name);
            if (name.empty() || !visitor.WantsMore()) break;
            visitor.Name(name);
        }
    }

    // One walk over the section instead of a search per key. For each key
    // the first entry of its name counts, as a keyed read finds it, also when
    // that entry has no '=' and so gives nothing.
    void ReadKeys(const char* section, const ProfileKeySet& keys, ProfileKeyValues& values) override {
        if (!FitsProfileFunctions(section)) return;
        const ProfileImage* image = Image();
        if (image == nullptr) return;
        const ProfileSection* found = image->FindSection(TrimProfileBlanks(section));
        if (found == nullptr) return;
        std::array<bool, kProfileKeySetLimit> seen{};
        int expected = 0;
        for (const ProfileEntry& entry : image->Entries(*found)) {
            const int slot = keys.slotOf(image->Text(entry.name), expected);
            if (slot >= 0) expected = slot + 1;
            if (slot < 0 || static_cast<std::size_t>(slot) >= std::min(keys.kinds.size(), seen.size()) ||
                seen[static_cast<std::size_t>(slot)]) {
                continue;
            }
            seen[static_cast<std::size_t>(slot)] = true;
            const std::string_view value = image->Value(entry);
            switch (keys.kinds[static_cast<std::size_t>(slot)]) {
                case ProfileValueKind::Text: {
                    const std::string_view text = CutLikeReadString(value);
                    if (!text.empty()) values.Text(slot, text, true);
                    break;
                }
                case ProfileValueKind::Integer: values.Integer(slot, ProfileIntOfValue(value, 0)); break;
            }
        }
    }

    CallReason FileReason() override { return reason_; }

private:
    // The file is read on the first request only, so that every answer of this
    // object comes from one version of it. A load that ran out of memory is
    // tried again by the next request; so is a file that kept changing, which
    // is never answered as missing.
    const ProfileImage* Image() {
        if (!loaded_) {
            CallReason loaded = CallReason::NoProfile;  // a path too long is no file, as on Windows
            if (givenBytes_) {
                // Copied, so that a retry after a failed load has them.
                image_ = std::make_shared<const ProfileImage>(ProfileImage::FromBytes(*givenBytes_));
                loaded = CallReason::Answered;
            } else if (FitsProfileFunctions(path_.c_str())) {
                ProfileFileRead read = ReadRegularProfileFile(path_);
                if (read.failure == ProfileFileFailure::KeptChanging) {
                    reason_ = CallReason::KeptChanging;
                    throw ProfileKeptChanging();
                }
                if (read.bytes) {
                    image_ = std::make_shared<const ProfileImage>(ProfileImage::FromBytes(std::move(*read.bytes)));
                }
                loaded = ReasonOf(read.failure);
            }
            reason_ = loaded;
            loaded_ = true;
        }
        return image_.get();
    }

    // The reads of one office all name its section, dozens of times in a row:
    // the last section found is kept, so that each of them is not another
    // search among every section of a big file.
    const ProfileSection* FindSection(const ProfileImage& image, std::string_view name) {
        if (lastSectionKnown_ && name == lastSectionName_) return lastSection_;
        lastSectionKnown_ = false;
        lastSection_ = image.FindSection(name);
        lastSectionName_.assign(name);
        lastSectionKnown_ = true;
        return lastSection_;
    }

    static std::uint32_t CopySectionNames(const ProfileImage* image, char* buffer, std::uint32_t size) {
        if (image == nullptr || size < 2) {
            buffer[0] = '\0';
            return 0;
        }
        // Sections with an empty name (the part above the first header, "[]")
        // are not listed. Names past what the buffer takes are not needed.
        std::string names;
        for (const ProfileSection& section : image->Sections()) {
            if (names.size() > size - 2) break;
            const std::string_view name = image->Text(section.name);
            if (!name.empty()) AppendName(names, name);
        }
        return CopyNameList(names, buffer, size);
    }

    std::uint32_t CopyKeyNames(const ProfileImage* image, const ProfileSection* section, std::string_view fallback,
                               char* buffer, std::uint32_t size) {
        // No room for a name is answered like an absent section.
        const std::string* names = section != nullptr && size > 2 ? KeyNames(*image, *section, size - 1) : nullptr;
        if (names == nullptr) return CopyText(UnquoteProfileValue(fallback), buffer, size);
        return CopyNameList(*names, buffer, size);
    }

    // The listed key names of `section`, each followed by a NUL: all of them,
    // or at least their first `wanted` bytes. Null when the list would begin
    // with an empty name or have none at all, which is answered like an
    // absent section. A reader asks again with a bigger buffer until the list
    // fits, so the list of the section asked for last is kept and only grows
    // by what the bigger buffer takes: each request costs its own size, not
    // a walk over every key of the section.
    const std::string* KeyNames(const ProfileImage& image, const ProfileSection& section, std::size_t wanted) {
        const auto entries = image.Entries(section);
        if (keyNames_.section != &section) {
            keyNames_ = KeyNameList{};
            const auto first = std::find_if(entries.begin(), entries.end(),
                                            [&image](const auto& entry) { return IsListedKey(image, entry); });
            keyNames_.listed = first != entries.end() && first->name.length != 0;
            keyNames_.next = static_cast<std::size_t>(first - entries.begin());
            keyNames_.section = &section;
        }
        if (!keyNames_.listed) return nullptr;
        while (keyNames_.names.size() < wanted && keyNames_.next < entries.size()) {
            const ProfileEntry& entry = entries[keyNames_.next];
            if (IsListedKey(image, entry)) AppendName(keyNames_.names, image.Text(entry.name));
            ++keyNames_.next;
        }
        return &keyNames_.names;
    }

    struct KeyNameList {
        const ProfileSection* section = nullptr;
        bool listed = false;
        std::string names;     // the list so far
        std::size_t next = 0;  // the section's entry to look at next
    };

    ReaderService() = default;

    std::string path_;
    std::optional<std::string> givenBytes_;  // the file's bytes, when they come from memory
    bool loaded_ = false;
    // Until a read loads the file, the reads were cut short before they asked
    // it, as only running out of memory does.
    CallReason reason_ = CallReason::OutOfMemory;
    std::shared_ptr<const ProfileImage> image_;
    bool lastSectionKnown_ = false;
    std::string lastSectionName_;
    const ProfileSection* lastSection_ = nullptr;
    KeyNameList keyNames_;
};

}  // namespace

std::unique_ptr<ProfileService> OpenReaderService(std::string path) {
    return ReaderService::ForFile(std::move(path));
}

std::unique_ptr<ProfileService> OpenProfileServiceOnBytes(std::string fileBytes) {
    return ReaderService::ForBytes(std::move(fileBytes));
}

std::unique_ptr<ProfileService> OpenProfileServiceOnImage(std::shared_ptr<const ProfileImage> image) {
    return ReaderService::ForImage(std::move(image));
}

}  // namespace vexmor
