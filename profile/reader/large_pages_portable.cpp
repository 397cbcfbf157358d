/*
 * Narrows a big buffer to the whole 4 KiB pages inside it and asks madvise() for huge ones,
 * ignoring the result.
 */
#include <sys/mman.h>

#include <cstdint>

#include "profile/reader/large_pages.h"

namespace vexmor {

void AdviseLargePages(const void* data, std::size_t size) {
    constexpr std::uintptr_t kPage = 4096;
    constexpr std::size_t kWorthIt = std::size_t{4} << 20;  // below this, faults are few anyway
    if (size < kWorthIt) return;
    const auto at = reinterpret_cast<std::uintptr_t>(data);
    // madvise() needs an aligned start. Rounding inward, 4 MiB at 0x1010 gives 0x2000 up to
    // 0x401000.
    const std::uintptr_t begin = (at + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t end = (at + size) & ~(kPage - 1);
#ifdef MADV_HUGEPAGE
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)end;
#endif
}

}  // namespace vexmor
