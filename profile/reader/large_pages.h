// Big buffers of our own reader, backed by large pages where the system offers
// them on request: a 200 MB profile otherwise costs tens of thousands of page
// faults on every call, each clearing a fresh 4 KiB page.
#ifndef VEXMOR_PROFILE_READER_LARGE_PAGES_H
#define VEXMOR_PROFILE_READER_LARGE_PAGES_H

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace vexmor {

// Asks for large pages over the whole pages within [data, data + size); a
// refusal changes nothing but the speed.
inline void AdviseLargePages(const void* data, std::size_t size) {
    constexpr std::uintptr_t kPage = 4096;
    constexpr std::size_t kWorthIt = std::size_t{4} << 20;  // below this, faults are few anyway
    if (size < kWorthIt) return;
    const auto at = reinterpret_cast<std::uintptr_t>(data);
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

#endif
