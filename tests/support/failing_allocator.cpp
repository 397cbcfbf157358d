#include "support/failing_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace vexmor::test {
namespace {

std::atomic<std::int64_t> gCount{0};
std::atomic<std::int64_t> gFailAt{0};
std::atomic<std::int64_t> gLive{0};
std::atomic<bool> gRefused{false};

// Counts this allocation and tells whether it is the one to refuse.
bool ShouldRefuse() {
    const std::int64_t number = ++gCount;
    const std::int64_t failAt = gFailAt.load();
    if (failAt > 0 && number == failAt) {
        gRefused = true;
        return true;
    }
    return false;
}

void* Allocate(std::size_t size) {
    if (ShouldRefuse()) return nullptr;
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block != nullptr) ++gLive;
    return block;
}

void Release(void* block) {
    if (block == nullptr) return;
    --gLive;
    std::free(block);
}

}  // namespace

void FailAllocationNumber(std::int64_t n) {
    gRefused = false;
    gCount = 0;
    gFailAt = n;
}

void StopFailingAllocations() {
    gFailAt = 0;
}
std::int64_t AllocationCount() {
    return gCount.load();
}
void ResetAllocationCount() {
    gCount = 0;
}
std::int64_t LiveAllocations() {
    return gLive.load();
}
bool AllocationWasRefused() {
    return gRefused.load();
}

}  // namespace vexmor::test

using vexmor::test::Allocate;
using vexmor::test::Release;

void* operator new(std::size_t size) {
    void* block = Allocate(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}
void* operator new[](std::size_t size) {
    void* block = Allocate(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* block) noexcept {
    Release(block);
}
void operator delete[](void* block) noexcept {
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Release(block);
}
