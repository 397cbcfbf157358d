// The allocation walk: a piece of work is run with its 1st, 2nd, ... N-th
// allocation refused, until a run meets no refusal; after every run nothing
// may be left allocated. Needs the failing allocator in the test program.
#ifndef VEXMOR_TESTS_SUPPORT_ALLOCATION_WALK_H
#define VEXMOR_TESTS_SUPPORT_ALLOCATION_WALK_H

#include <gtest/gtest.h>

#include <cstdint>

#include "support/failing_allocator.h"

namespace vexmor::test {

// One run of a walk. Arm() starts counting, so that work set up before it is
// not walked; Refused() disarms, so that the checks after the call may
// allocate, and tells whether the call met the refusal.
class AllocationRun {
public:
    explicit AllocationRun(std::int64_t number) : number_(number) {}
    ~AllocationRun() { StopFailingAllocations(); }
    AllocationRun(const AllocationRun&) = delete;
    AllocationRun& operator=(const AllocationRun&) = delete;

    // Which allocation after Arm() is refused: 1 for the first.
    std::int64_t Number() const { return number_; }

    void Arm() {
        FailAllocationNumber(number_);
        armed_ = true;
        everArmed_ = true;
    }
    bool Refused() {
        if (armed_) {
            StopFailingAllocations();
            refused_ = AllocationWasRefused();
            armed_ = false;
        }
        return refused_;
    }
    bool WasArmed() const { return everArmed_; }

private:
    std::int64_t number_;
    bool armed_ = false;
    bool refused_ = false;
    bool everArmed_ = false;
};

// Calls `run(AllocationRun&)` for N = 1, 2, ... until a run meets no refusal
// or `limit` runs were made. The run arms the allocator itself, once it has
// set up what is not to be walked, and releases all it made before it
// returns. Fails the test on a leak, on a walk that does not end and on a run
// that never armed. Answers how many runs met a refusal.
template <typename Run>
std::int64_t WalkAllocations(std::int64_t limit, Run run) {
    std::int64_t refusals = 0;
    for (std::int64_t n = 1; n <= limit; ++n) {
        const std::int64_t live = LiveAllocations();
        bool refused = false;
        {
            AllocationRun current(n);
            run(current);
            if (!current.WasArmed()) {
                ADD_FAILURE() << "run " << n << " never armed the allocator: the walk proves nothing";
                return refusals;
            }
            refused = current.Refused();
        }
        if (LiveAllocations() != live) {
            ADD_FAILURE() << "leak after refusing allocation " << n << ": " << LiveAllocations() - live << " blocks";
            return refusals;
        }
        if (!refused) return refusals;
        ++refusals;
    }
    ADD_FAILURE() << "the allocation walk did not end within " << limit << " runs";
    return refusals;
}

}  // namespace vexmor::test

#endif
