#include "engine/Random.h"

namespace plat {

namespace {
constexpr uint32_t kMultiplier = 214013;
constexpr uint32_t kIncrement = 2531011;
uint32_t g_state = 1; // the C runtime starts as if seeded with 1
} // namespace

void Srand(uint32_t seed)
{
    g_state = seed;
}

int Rand()
{
    g_state = g_state * kMultiplier + kIncrement;
    return static_cast<int>((g_state >> 16) & kRandMax);
}

} // namespace plat
