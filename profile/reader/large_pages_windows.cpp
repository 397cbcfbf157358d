/*
 * An empty body, so shared callers link without a platform check.
 */
#include "profile/reader/large_pages.h"

namespace vexmor {

void AdviseLargePages(const void*, std::size_t) {}

}  // namespace vexmor
