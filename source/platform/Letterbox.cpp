#include "platform/Render.h"

namespace plat {

IntRect LetterboxRect(int width, int height)
{
    if (width <= 0 || height <= 0) return {};
    long long w = width, h = height;
    // As large as fits with the screen's own proportions; the wider side gets the bars.
    if (w * kScreenHeight > h * kScreenWidth)
        w = h * kScreenWidth / kScreenHeight;
    else
        h = w * kScreenHeight / kScreenWidth;
    const int left = static_cast<int>((width - w) / 2);
    const int top = static_cast<int>((height - h) / 2);
    return {left, top, left + static_cast<int>(w), top + static_cast<int>(h)};
}

} // namespace plat
