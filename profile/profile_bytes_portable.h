// The bytes of a profile file as the portable reader holds them: read from
// the file straight into their final place, never filled with zeros first,
// so that reading a big file costs one copy and the read is as short as it
// can be (a save that overlaps it makes the reader read again).
#ifndef VEXMOR_PROFILE_PROFILE_BYTES_PORTABLE_H
#define VEXMOR_PROFILE_PROFILE_BYTES_PORTABLE_H

#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace vexmor {

// An allocator whose value-less construction leaves a char as the heap gave
// it: resize() then only makes room.
template <typename T>
struct UninitializedAllocator : std::allocator<T> {
    using std::allocator<T>::allocator;

    template <typename U>
    void construct(U* at) noexcept {  // NOLINT(readability-identifier-naming): the standard names it
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {  // NOLINT(readability-identifier-naming)
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

using ProfileBytes = std::vector<char, UninitializedAllocator<char>>;

inline std::string_view ViewOf(const ProfileBytes& bytes) {
    return {bytes.data(), bytes.size()};
}

}  // namespace vexmor

#endif
