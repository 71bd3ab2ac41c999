#pragma once
// The software device's finished frame scaled into the window's own pixels.
#include "platform/Render.h"
#include "platform/headless/ScaleRows.h"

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
    // `rows`: the loops it runs (the fastest this processor has unless a test names others).
    explicit FrameScaler(const ScaleRowKernels& rows = FastScaleRows()) : kernels(rows) {}

    // `src`: srcWidth x srcHeight pixels, no padding. `dst`: rows `dstPitch` pixels apart; `to`
    // lies inside it and is not empty.
    void Scale(const Argb* src, int srcWidth, int srcHeight, Argb* dst, int dstPitch, const IntRect& to,
               bool smooth);
    // The same, but only the pixels of `to` that take something of the source rectangle `part`
    // (what changed in the frame): they come out as Scale writes them. Returns the rectangle of
    // `dst` written, empty when none.
    IntRect ScalePart(const Argb* src, int srcWidth, int srcHeight, Argb* dst, int dstPitch,
                      const IntRect& to, bool smooth, const IntRect& part);

private:
    // One destination column or row: the source one it lies on, the next (the same at the edge)
    // and the next one's weight in 256ths. Columns are kept as three arrays, as the row loops
    // take them; the weight held twice in its word.
    struct Taps
    {
        std::vector<int32_t> first, second;
        std::vector<uint32_t> weight;
        // The destination columns or rows [from, to) that take something of source [begin, end).
        void Reading(int begin, int end, int& from, int& to) const;
    };
    static void MakeTaps(Taps& taps, int from, int to, bool smooth);
    void Prepare(int srcWidth, int srcHeight, int width, int height, bool smooth);
    // Source row `y` scaled across, columns [left, right): one of the two kept rows.
    const Argb* Across(const Argb* src, int srcWidth, int y, int left, int right);

    const ScaleRowKernels& kernels;
    Taps columns;
    Taps rows;
    int keyWidth = -1, keyHeight = -1, keySrcWidth = -1, keySrcHeight = -1;
    bool keySmooth = false;
    // Smooth: the last two source rows scaled across, and which rows they are (-1: none).
    std::vector<Argb> across[2];
    int acrossRow[2] = {-1, -1};
};

} // namespace plat::soft
