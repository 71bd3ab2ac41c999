#pragma once
// Buffers for the readers of the packed data, which report failures by their results and never
// throw: a request that cannot be met gives null instead of an exception.

#include <cstddef>
#include <cstdint>
#include <memory>

// BYTES zeroed bytes, or null when the memory cannot be had.
std::unique_ptr<uint8_t[]> TryAllocateBytes(size_t bytes);
// The same, not zeroed: for a buffer that is filled whole at once.
std::unique_ptr<uint8_t[]> TryAllocateUnfilledBytes(size_t bytes);

// Tests: from now on every request above BYTES fails as if memory had run out (0: no limit).
void SetAllocationLimitForTest(size_t bytes);
