#pragma once
// The one point type of the game: a pair of doubles, a point or a size in screen pixels (y down),
// a scale or a velocity.
#include <algorithm>
#include <cstdint>

struct C_Vector2
{
    double x = 0;
    double y = 0;
};

// A coordinate as the whole pixel the input devices keep: truncated toward zero, within the int
// range.
inline int32_t TruncateToPixel(double v)
{
    return static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}
