/*
 * Allocates byte buffers with non-throwing new; the zeroed kind is built on the unfilled one, so
 * both obey the same limit.
 */
#include "packages/Memory.h"

#include <algorithm>
#include <new>

namespace {
size_t limit = 0;
} // namespace

std::unique_ptr<uint8_t[]> TryAllocateBytes(size_t bytes)
{
    std::unique_ptr<uint8_t[]> buffer = TryAllocateUnfilledBytes(bytes);
    if (buffer) std::fill_n(buffer.get(), bytes, uint8_t{0});
    return buffer;
}

std::unique_ptr<uint8_t[]> TryAllocateUnfilledBytes(size_t bytes)
{
    // A request of exactly the limit still passes.
    if (limit != 0 && bytes > limit) return nullptr;
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[bytes]);
}

void SetAllocationLimitForTest(size_t bytes)
{
    limit = bytes;
}
