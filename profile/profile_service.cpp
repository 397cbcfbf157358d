// The whole-section readers of a profile service made of its keyed reads.
#include "profile/profile_service.h"

#include <cstring>

#include "base/failure_guard.h"
#include "profile/profile_values.h"

namespace vexmor {
namespace {

constexpr std::uint32_t kKeyListStep = 1024;

}  // namespace

HeapText ReadKeyNameList(ProfileService& service, const char* section) {
    HeapText list;
    AbsorbOutOfMemory([&] {
        for (std::uint32_t size = kKeyListStep;; size += kKeyListStep) {
            HeapText block(AllocateHeapBlock(size));
            if (!block) return;
            const std::uint32_t result = service.GetString(section, nullptr, "", block.get(), size);
            if (result < size - 2) {
                list = std::move(block);
                return;
            }
        }
    });
    return list;
}

void ProfileService::VisitKeyNames(const char* section, ProfileNameVisitor& visitor) {
    const HeapText names = ReadKeyNameList(*this, section);
    if (!names) return;
    for (const char* name = names.get(); *name != '\0' && visitor.WantsMore(); name += std::strlen(name) + 1) {
        visitor.Name(name);
    }
}

void ProfileService::ReadKeys(const char* section, const ProfileKeySet& keys, ProfileKeyValues& values) {
    for (std::size_t slot = 0; slot < keys.names.size(); ++slot) {
        const int at = static_cast<int>(slot);
        switch (keys.kinds[slot]) {
            case ProfileValueKind::Text: {
                char buffer[kValueBufferSize];
                GetString(section, keys.names[slot], "", buffer, sizeof buffer);
                buffer[sizeof buffer - 1] = '\0';
                const std::string_view text(buffer);
                if (!text.empty()) values.Text(at, text, false);
                break;
            }
            case ProfileValueKind::Integer: values.Integer(at, GetInt(section, keys.names[slot], 0)); break;
        }
    }
}

}  // namespace vexmor
