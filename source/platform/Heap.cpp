#include "platform/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

// The sanitizers' allocator ignores these settings and would only hold the blocks.
#if defined(__SANITIZE_ADDRESS__)
#define QV_HEAP_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_HEAP_SANITIZED 1
#endif
#endif

namespace plat {

void PrepareHeap()
{
#if !defined(QV_HEAP_SANITIZED)
    // Below the largest threshold for mmap, so that the blocks come from the heap itself.
    constexpr size_t kMmapThreshold = size_t{32} << 20;
    constexpr size_t kBlockBytes = size_t{30} << 20;
    constexpr int kBlocks = 4;
    constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMmapThreshold));
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    // The heap grows by these blocks, untouched; marked for huge pages, they go back to the heap's
    // free top, which later allocations are cut from.
    void* blocks[kBlocks] = {};
    for (void*& block : blocks) block = std::malloc(kBlockBytes);
    for (void* block : blocks) {
        if (!block) continue;
        const uintptr_t start = (reinterpret_cast<uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
        const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + kBlockBytes) & ~(kHugePage - 1);
        if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    }
    for (void* block : blocks) std::free(block);
#endif
}

} // namespace plat
