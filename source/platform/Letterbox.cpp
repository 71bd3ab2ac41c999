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

namespace {
long long FloorDiv(long long a, long long b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

bool Empty(const WindowView& v, const IntRect& shown)
{
    return v.width <= 0 || v.height <= 0 || shown.Width() <= 0 || shown.Height() <= 0;
}
} // namespace

bool ScreenPointInWindow(const WindowView& v, int x, int y, int& screenX, int& screenY)
{
    const IntRect shown = ShownRect(v.pixelWidth, v.pixelHeight, v.wholeSteps);
    if (Empty(v, shown)) return false;
    // In whole numbers, so that a window point on a screen pixel's edge is that pixel's: the point
    // in pixels is v * pixels / size, the screen's v' = (that - shown) * 800 / shown width.
    const auto map = [](int v, int size, int pixels, int start, int extent, int screen) {
        const long long p =
            FloorDiv((static_cast<long long>(v) * pixels - static_cast<long long>(start) * size) * screen,
                     static_cast<long long>(extent) * size);
        return static_cast<int>(std::clamp(p, -1'000'000LL, 1'000'000LL));
    };
    screenX = map(x, v.width, v.pixelWidth, shown.left, shown.Width(), kScreenWidth);
    screenY = map(y, v.height, v.pixelHeight, shown.top, shown.Height(), kScreenHeight);
    return true;
}

bool WindowPointOfScreen(const WindowView& v, int screenX, int screenY, int& x, int& y)
{
    const IntRect shown = ShownRect(v.pixelWidth, v.pixelHeight, v.wholeSteps);
    if (Empty(v, shown)) return false;
    // The least window point w with (w * pixels - start * size) * screen >= s * extent * size.
    const auto map = [](int s, int size, int pixels, int start, int extent, int screen) {
        const long long n =
            (static_cast<long long>(s) * extent + static_cast<long long>(start) * screen) * size;
        const long long d = static_cast<long long>(pixels) * screen;
        return static_cast<int>(
            std::clamp(-FloorDiv(-n, d), 0LL, static_cast<long long>(std::max(size - 1, 0))));
    };
    x = map(screenX, v.width, v.pixelWidth, shown.left, shown.Width(), kScreenWidth);
    y = map(screenY, v.height, v.pixelHeight, shown.top, shown.Height(), kScreenHeight);
    return true;
}

} // namespace plat
