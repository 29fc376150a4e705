// Replaces the global allocation functions of the test program with counting ones.
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic, so allocations from several threads keep the count exact.
std::atomic<long> live{0};

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which would be mistaken for exhausted memory; one byte gives
    // operator new the non-null block it must return.
    void* block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    ++live;
    return block;
}

void Release(void* block) {
    // Deleting null is legal and was never counted as an allocation, so it must not lower the
    // count.
    if (!block)
        return;
    --live;
    std::free(block);
}
} // namespace

long zvtest::LiveAllocations() {
    return live.load();
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* block) noexcept {
    Release(block);
}
void operator delete[](void* block) noexcept {
    Release(block);
}
// The sized forms must reach the same Release, or blocks freed through them would stay counted as
// alive.
void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}
