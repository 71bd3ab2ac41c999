/*
 * Resamples a frame in two independent directions, driven by one table of source indexes and
 * weights for columns and one for rows. A sharp scale looks pixels up through the tables directly.
 * A smooth one first mixes each needed source row across into one of two kept rows, then mixes
 * those two downwards. The tables must match the current sizes before anything reads them. Tables
 * and kept rows belong to the object, so two calls on one object must not overlap.
 */
#include "platform/headless/FrameScaler.h"

#include <algorithm>
#include <cstring>

namespace plat::soft {

void FrameScaler::MakeTaps(Taps& taps, int from, int to, bool smooth)
{
    taps.first.resize(size_t(to));
    taps.second.resize(size_t(to));
    taps.weight.resize(size_t(to));
    for (int i = 0; i < to; ++i) {
        int32_t first = 0, second = 0;
        uint32_t weight = 0;
        // Since 2i + 1 < 2 * to, the sharp index stays below `from`: 4 pixels onto 2 take 1 and 3.
        if (!smooth) {
            // The source pixel under the centre of pixel i.
            first = second = static_cast<int32_t>((2LL * i + 1) * from / (2LL * to));
        } else {
            // The centre of pixel i in source pixels, less half a pixel: between the two centres it
            // blends, in 256ths; before the first centre and after the last the edge pixel is held.
            const long long at = ((2LL * i + 1) * from - to) * 256 / (2LL * to);
            // Two pixels onto four give `at` = -64, 64, 192, 320: the first holds pixel 0, the
            // next two blend 0 and 1 by 64 and 192, the last holds pixel 1. Testing the far edge
            // first keeps first + 1 inside the source.
            if (at >= 256LL * (from - 1)) {
                first = second = from - 1;
            } else if (at > 0) {
                first = static_cast<int32_t>(at >> 8);
                second = first + 1;
                weight = static_cast<uint32_t>(at & 255);
            }
        }
        taps.first[size_t(i)] = first;
        taps.second[size_t(i)] = second;
        taps.weight[size_t(i)] = weight | (weight << 16);
    }
}

void FrameScaler::Taps::Reading(int begin, int end, int& from, int& to) const
{
    // Both indexes grow with the destination's: the first destination whose second reaches
    // `begin`, to the last whose first lies before `end`.
    from = int(std::lower_bound(second.begin(), second.end(), begin) - second.begin());
    to = int(std::lower_bound(first.begin(), first.end(), end) - first.begin());
    // `first` never exceeds `second`, so this acts only when `end` lies before `begin`, as
    // clamping leaves a part wholly outside the frame.
    if (to < from) to = from;
}

void FrameScaler::Prepare(int srcWidth, int srcHeight, int width, int height, bool smooth)
{
    // The tables depend on sizes and mode alone, so a moved rectangle or new pixels reuse them.
    if (width == keyWidth && height == keyHeight && srcWidth == keySrcWidth && srcHeight == keySrcHeight &&
        smooth == keySmooth)
        return;
    MakeTaps(columns, srcWidth, width, smooth);
    MakeTaps(rows, srcHeight, height, smooth);
    for (auto& row : across) row.resize(size_t(width));
    keyWidth = width;
    keyHeight = height;
    keySrcWidth = srcWidth;
    keySrcHeight = srcHeight;
    keySmooth = smooth;
}

// The result points at column 0, but only [left, right) is filled.
const Argb* FrameScaler::Across(const Argb* src, int srcWidth, int y, int left, int right)
{
    for (int i = 0; i < 2; ++i)
        if (acrossRow[i] == y) return across[i].data();
    // Rows are asked for top to bottom: the older of the two kept is replaced.
    const int slot = acrossRow[0] < acrossRow[1] ? 0 : 1;
    Argb* out = across[slot].data();
    kernels.mixAcross(src + size_t(y) * size_t(srcWidth), columns.first.data() + left,
                      columns.second.data() + left, columns.weight.data() + left, out + left, right - left);
    acrossRow[slot] = y;
    return out;
}

void FrameScaler::Scale(const Argb* src, int srcWidth, int srcHeight, Argb* dst, int dstPitch,
                        const IntRect& to, bool smooth)
{
    ScalePart(src, srcWidth, srcHeight, dst, dstPitch, to, smooth, {0, 0, srcWidth, srcHeight});
}

IntRect FrameScaler::ScalePart(const Argb* src, int srcWidth, int srcHeight, Argb* dst, int dstPitch,
                               const IntRect& to, bool smooth, const IntRect& part)
{
    const int width = to.Width(), height = to.Height();
    // MakeTaps divides by the destination size, so empty sizes must leave here.
    if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return {};
    Prepare(srcWidth, srcHeight, width, height, smooth);
    int left = 0, right = 0, top = 0, bottom = 0;
    columns.Reading(std::max(part.left, 0), std::min(part.right, srcWidth), left, right);
    rows.Reading(std::max(part.top, 0), std::min(part.bottom, srcHeight), top, bottom);
    if (left >= right || top >= bottom) return {};
    const int count = right - left;
    const size_t rowBytes = size_t(count) * sizeof(Argb);
    // Row `top` is left out because `y` below already counts from to.top.
    Argb* const first = dst + size_t(to.top) * size_t(dstPitch) + size_t(to.left + left);
    if (!smooth) {
        for (int y = top; y < bottom; ++y) {
            Argb* out = first + size_t(y) * size_t(dstPitch);
            // Rows that take the same source row are copies of the one above.
            if (y > top && rows.first[size_t(y)] == rows.first[size_t(y) - 1]) {
                std::memcpy(out, out - dstPitch, rowBytes);
                continue;
            }
            const Argb* line = src + size_t(rows.first[size_t(y)]) * size_t(srcWidth);
            const int32_t* column = columns.first.data() + left;
            for (int x = 0; x < count; ++x) out[x] = line[column[x]] | 0xFF000000u;
        }
    } else {
        // A kept row is known by its index alone, while the pixels and the column range may differ
        // from the last call.
        acrossRow[0] = acrossRow[1] = -1;
        for (int y = top; y < bottom; ++y) {
            Argb* out = first + size_t(y) * size_t(dstPitch);
            const uint32_t weight = rows.weight[size_t(y)] & 0xFFFFu;
            const Argb* upper = Across(src, srcWidth, rows.first[size_t(y)], left, right) + left;
            // Weight 0 would give (a * 256 + 128) >> 8 = a, so a copy is exact.
            if (weight == 0) {
                std::memcpy(out, upper, rowBytes);
                continue;
            }
            // `upper` survives this call: with rows 3 and 4 kept, asking for 4 and then 5 replaces
            // 3.
            const Argb* lower = Across(src, srcWidth, rows.second[size_t(y)], left, right) + left;
            // Channels 100 and 200 at weight 64 give (100 * 192 + 200 * 64 + 128) >> 8 = 125.
            kernels.mixRows(upper, lower, weight, out, count);
        }
    }
    return {to.left + left, to.top + top, to.left + right, to.top + bottom};
}

} // namespace plat::soft
