/*
 * Replaces every global operator new and delete so that each allocation passes through one
 * counter. FailAllocationAt arms the k-th counted allocation to fail, and while an
 * AllocationsExempt lives, allocations are neither counted nor failed. The throwing forms turn
 * that nullptr into std::bad_alloc, while the nothrow forms hand it back. Memory comes from malloc
 * or posix_memalign, so every delete form releases it with free.
 */
#include "support/failing_new.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace zovjak::test {

namespace {

// failAt 0 disables failing; counted restarts with each FailAllocationAt; exempt is a nesting
// depth, so nested AllocationsExempt objects stack.
uint64_t failAt = 0;
uint64_t counted = 0;
int exempt = 0;

// True when this allocation is the one to fail.
bool Fails() {
    // Exempt allocations return before the increment, so they never shift which allocation fails.
    if (exempt > 0) return false;
    ++counted;
    // Only exact equality fails: with failAt 3, the third counted allocation fails and the fourth
    // sees counted 4 and succeeds.
    return failAt != 0 && counted == failAt;
}

void* Allocate(std::size_t size, std::size_t alignment) {
    if (Fails()) return nullptr;
    // A zero-byte request is raised to 1 so that a null result means only an exhausted allocator.
    if (size == 0) size = 1;
    // malloc already meets any alignment up to max_align_t; only larger ones need posix_memalign.
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    void* memory = nullptr;
    return posix_memalign(&memory, alignment, size) == 0 ? memory : nullptr;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    void* memory = Allocate(size, alignment);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

void FailAllocationAt(uint64_t k) {
    failAt = k;
    counted = 0;
}

uint64_t AllocationsCounted() { return counted; }

AllocationsExempt::AllocationsExempt() { ++exempt; }
AllocationsExempt::~AllocationsExempt() { --exempt; }

}  // namespace zovjak::test

using zovjak::test::Allocate;
using zovjak::test::AllocateOrThrow;
constexpr std::size_t kPlain = alignof(std::max_align_t);

void* operator new(std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, kPlain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, kPlain);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

// Both malloc and posix_memalign memory may be released with free, so one free serves every delete
// form, sized or aligned.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
