#pragma once
// The one random generator of the program. The game's sequences must match the original's
// C runtime generator exactly, so the C library's own rand() is never used. It keeps the platform
// layer's namespace, in which it stands in for the C runtime's rand and srand.
#include <cstdint>

namespace plat {

// Seeds the generator: the next value is computed from `seed`.
void Srand(uint32_t seed);

// Returns the next value, 0 to 32767: x = x * 214013 + 2531011, result (x >> 16) & 0x7FFF.
int Rand();

// Largest value Rand() returns.
inline constexpr int kRandMax = 0x7FFF;

} // namespace plat
