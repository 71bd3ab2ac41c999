#pragma once
// The colours the screens draw their texts in (ARGB).
#include <cstdint>

inline constexpr uint32_t kWhite = 0xFFFFFFFF;
