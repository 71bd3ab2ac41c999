#include "packages/Memory.h"

#include <new>

namespace {
size_t limit = 0;
} // namespace

std::unique_ptr<uint8_t[]> TryAllocateBytes(size_t bytes)
{
    if (limit != 0 && bytes > limit) return nullptr;
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[bytes]());
}

void SetAllocationLimitForTest(size_t bytes)
{
    limit = bytes;
}
