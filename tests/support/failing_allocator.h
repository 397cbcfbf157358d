// Fault injection for memory exhaustion: the test program's operator new can
// be told to throw std::bad_alloc (or return null, for the nothrow forms) at
// the N-th allocation from now.
#ifndef VEXMOR_TESTS_SUPPORT_FAILING_ALLOCATOR_H
#define VEXMOR_TESTS_SUPPORT_FAILING_ALLOCATOR_H

#include <cstdint>

namespace vexmor::test {

// Fails allocation number `n` (1 = the next one) only; the allocations after it
// succeed again, so clean-up paths run as they would after a real failure.
// n <= 0 disarms.
void FailAllocationNumber(std::int64_t n);
void StopFailingAllocations();

// Allocations made since the last FailAllocationNumber or ResetAllocationCount.
std::int64_t AllocationCount();
void ResetAllocationCount();
// Blocks currently live (allocated through operator new and not yet freed).
std::int64_t LiveAllocations();
// True when an allocation was refused since arming.
bool AllocationWasRefused();

// Arms for the scope of one call: fail the N-th allocation inside it.
class FailingAllocationScope {
public:
    explicit FailingAllocationScope(std::int64_t n) { FailAllocationNumber(n); }
    ~FailingAllocationScope() { StopFailingAllocations(); }
    FailingAllocationScope(const FailingAllocationScope&) = delete;
    FailingAllocationScope& operator=(const FailingAllocationScope&) = delete;
};

}  // namespace vexmor::test

#endif
