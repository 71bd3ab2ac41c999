#pragma once
// The software device's finished frame scaled into the window's own pixels.
#include "platform/Render.h"

#include <cstdint>
#include <vector>

namespace plat::soft {

// Scales a frame into a rectangle of a larger (or smaller) picture, every pixel sampled at its
// centre: sharp takes the nearest pixel, smooth blends the four nearest (bilinear, edges held).
// At one pixel per pixel both copy the frame exactly. The tables of which source pixels each
// column and row takes are kept between frames and made again only when the sizes change; the
// written pixels are opaque.
class FrameScaler
{
public:
    // `src`: srcWidth x srcHeight pixels, no padding. `dst`: rows `dstPitch` pixels apart; `to`
    // lies inside it and is not empty.
    void Scale(const Argb* src, int srcWidth, int srcHeight, Argb* dst, int dstPitch, const IntRect& to,
               bool smooth);

private:
    // One destination column or row: the source one it lies on, the next (the same at the edge)
    // and the next one's weight in 256ths.
    struct Tap
    {
        int32_t first;
        int32_t second;
        uint32_t weight;
    };
    static void MakeTaps(std::vector<Tap>& taps, int from, int to, bool smooth);
    void Prepare(int srcWidth, int srcHeight, int width, int height, bool smooth);
    // Source row `y` scaled across: one of the two kept rows.
    const Argb* Across(const Argb* src, int srcWidth, int y);

    std::vector<Tap> columns;
    std::vector<Tap> rows;
    int keyWidth = -1, keyHeight = -1, keySrcWidth = -1, keySrcHeight = -1;
    bool keySmooth = false;
    // Smooth: the last two source rows scaled across, and which rows they are (-1: none).
    std::vector<Argb> across[2];
    int acrossRow[2] = {-1, -1};
};

} // namespace plat::soft
