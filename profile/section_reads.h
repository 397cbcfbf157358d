// What a reader of a whole section asks a profile service for and is handed
// back (ProfileService::VisitKeyNames and ReadKeys): many keys of one section
// at once, instead of a keyed read each.
#ifndef VEXMOR_PROFILE_SECTION_READS_H
#define VEXMOR_PROFILE_SECTION_READS_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vexmor {

// How a key of a whole-section read is read: as ReadString reads a text, or
// as GetPrivateProfileIntA reads a number.
enum class ProfileValueKind : std::uint8_t { Text, Integer };

// The most keys one whole-section read asks for.
inline constexpr std::size_t kProfileKeySetLimit = 128;

// The keys that a reader wants of one section, by slot (0 to the count - 1):
// each one's name and how it is read, and the lookup that tells a name's
// slot, in any ASCII letter case, or -1 for a name not wanted. A walk over a
// section looks every line's name up there, so it must be fast: it passes
// the slot after the last one found, which sections written in the keys'
// order name next, for the lookup to try first.
struct ProfileKeySet {
    std::span<const char* const> names;
    std::span<const ProfileValueKind> kinds;
    int (*slotOf)(std::string_view name, int expected) = nullptr;
};

// What a whole-section read hands over, key by key.
class ProfileKeyValues {
public:
    // A Text key's value as ReadString gives it: at most kValueBytes bytes,
    // never empty. `lasting`: the bytes stay valid as long as the service
    // (they are our own reader's image of the file); else only during this
    // call.
    virtual void Text(int slot, std::string_view text, bool lasting) = 0;
    // An Integer key's value as GetPrivateProfileIntA gives it with the default 0.
    virtual void Integer(int slot, std::int32_t value) = 0;

protected:
    ~ProfileKeyValues() = default;
};

// What a walk over a section's key names hands over, name by name.
class ProfileNameVisitor {
public:
    // `name` is valid during this call; the visitor may make other requests
    // of the service meanwhile.
    virtual void Name(std::string_view name) = 0;
    // Asked before each name: false ends the walk, when no later name can
    // change what the visitor has made of the ones before.
    virtual bool WantsMore() const { return true; }

protected:
    ~ProfileNameVisitor() = default;
};

}  // namespace vexmor

#endif
