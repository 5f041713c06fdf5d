#pragma once
// A replacement of the global allocation functions for the test program that links it: it
// counts allocations and can make one of them fail, as an exhausted memory would.
#include <cstdint>

namespace zovjak::test {

// From now on the k-th allocation (k >= 1) throws std::bad_alloc (or returns nullptr where no
// exception is asked for); later ones succeed. 0 switches failing off. Restarts the count.
void FailAllocationAt(uint64_t k);
// The allocations counted since the last FailAllocationAt.
uint64_t AllocationsCounted();

// Allocations made while one of these lives are neither counted nor failed: the test's own
// bookkeeping, and the fakes that stand in for the window.
class AllocationsExempt {
public:
    AllocationsExempt();
    ~AllocationsExempt();
    AllocationsExempt(const AllocationsExempt&) = delete;
    AllocationsExempt& operator=(const AllocationsExempt&) = delete;
};

}  // namespace zovjak::test
