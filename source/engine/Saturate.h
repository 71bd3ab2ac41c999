#pragma once
// Arithmetic on the game's 32-bit counters (money, HP, stats, scores, affections, appointments, the
// day, turns): a result beyond the int range stays at its end instead of wrapping round, so that a
// prize never turns the richest player into the deepest debtor.
#include <algorithm>
#include <cstdint>

// The value cut to the 32-bit range.
constexpr int32_t ClampToInt32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b)
{
    return ClampToInt32(int64_t{a} + b);
}

constexpr int32_t SaturatingSub(int32_t a, int32_t b)
{
    return ClampToInt32(int64_t{a} - b);
}
