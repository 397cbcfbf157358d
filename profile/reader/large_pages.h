// Big buffers of our own reader, backed by large pages where the system offers
// them on request: a 200 MB profile otherwise costs tens of thousands of page
// faults on every call, each clearing a fresh 4 KiB page.
#ifndef VEXMOR_PROFILE_READER_LARGE_PAGES_H
#define VEXMOR_PROFILE_READER_LARGE_PAGES_H

#include <cstddef>

namespace vexmor {

// Asks for large pages over the whole pages within [data, data + size); a
// refusal changes nothing but the speed. Where the system has no such
// request (Windows gives large pages only to a privileged process), nothing.
void AdviseLargePages(const void* data, std::size_t size);

}  // namespace vexmor

#endif
