#include "model/collection.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace zovjak::detail {

void* NewChunk(bool huge) {
    void* chunk = ::operator new (kChunkBytes, std::align_val_t{kChunkBytes});
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Advice only: where huge pages are off or none is free, the chunk is ordinary memory.
    if (huge) madvise(chunk, kChunkBytes, MADV_HUGEPAGE);
#else
    (void)huge;
#endif
    return chunk;
}

void DeleteChunk(void* chunk) { ::operator delete (chunk, std::align_val_t{kChunkBytes}); }

}  // namespace zovjak::detail
