#include "platform/Render.h"

#include <algorithm>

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

IntRect ShownRect(int width, int height, bool wholeSteps)
{
    const IntRect fit = LetterboxRect(width, height);
    if (!wholeSteps) return fit;
    const int step = std::min(width / kScreenWidth, height / kScreenHeight);
    // Below one whole step the screen is shown as large as fits.
    if (step < 1) return fit;
    const int w = kScreenWidth * step, h = kScreenHeight * step;
    const int left = (width - w) / 2, top = (height - h) / 2;
    return {left, top, left + w, top + h};
}

} // namespace plat
