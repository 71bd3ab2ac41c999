#include "platform/headless/FrameScaler.h"

#include <algorithm>
#include <cstring>

namespace plat::soft {

namespace {

constexpr Argb kOpaque = 0xFF000000u;

// `a` and `b` mixed, `weight` 256ths of `b`; red and blue are weighed together in one word.
inline Argb Mix(Argb a, Argb b, uint32_t weight)
{
    const uint32_t keep = 256 - weight;
    const uint32_t rb = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight + 0x800080u) >> 8) & 0xFF00FFu;
    const uint32_t g = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight + 0x008000u) >> 8) & 0x00FF00u;
    return rb | g | kOpaque;
}

// Two rows mixed, `weight` 256ths of `lower`, channel by channel: a loop the compiler turns into
// vector instructions, most of a smooth frame's work.
void MixRows(const Argb* upper, const Argb* lower, uint32_t weight, Argb* out, int width)
{
    const auto* a = reinterpret_cast<const uint8_t*>(upper);
    const auto* b = reinterpret_cast<const uint8_t*>(lower);
    auto* o = reinterpret_cast<uint8_t*>(out);
    const auto keep = static_cast<uint16_t>(256 - weight), take = static_cast<uint16_t>(weight);
    for (size_t i = 0, n = size_t(width) * 4; i < n; ++i)
        o[i] = static_cast<uint8_t>((uint16_t(a[i] * keep + b[i] * take + 128)) >> 8);
}

} // namespace

void FrameScaler::MakeTaps(std::vector<Tap>& taps, int from, int to, bool smooth)
{
    taps.resize(size_t(to));
    for (int i = 0; i < to; ++i) {
        Tap& t = taps[size_t(i)];
        if (!smooth) {
            // The source pixel under the centre of pixel i.
            t.first = t.second = static_cast<int32_t>((2LL * i + 1) * from / (2LL * to));
            t.weight = 0;
            continue;
        }
        // The centre of pixel i in source pixels, less half a pixel: between the two centres it
        // blends, in 256ths; before the first centre and after the last the edge pixel is held.
        const long long at = ((2LL * i + 1) * from - to) * 256 / (2LL * to);
        if (at <= 0) {
            t = {0, 0, 0};
        } else if (at >= 256LL * (from - 1)) {
            t = {from - 1, from - 1, 0};
        } else {
            t.first = static_cast<int32_t>(at >> 8);
            t.second = t.first + 1;
            t.weight = static_cast<uint32_t>(at & 255);
        }
    }
}

void FrameScaler::Prepare(int srcWidth, int srcHeight, int width, int height, bool smooth)
{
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

const Argb* FrameScaler::Across(const Argb* src, int srcWidth, int y)
{
    for (int i = 0; i < 2; ++i)
        if (acrossRow[i] == y) return across[i].data();
    // Rows are asked for top to bottom: the older of the two kept is replaced.
    const int slot = acrossRow[0] < acrossRow[1] ? 0 : 1;
    const Argb* line = src + size_t(y) * size_t(srcWidth);
    Argb* out = across[slot].data();
    const Tap* tap = columns.data();
    for (size_t x = 0, n = columns.size(); x < n; ++x)
        out[x] = Mix(line[tap[x].first], line[tap[x].second], tap[x].weight);
    acrossRow[slot] = y;
    return out;
}

void FrameScaler::Scale(const Argb* src, int srcWidth, int srcHeight, Argb* dst, int dstPitch,
                        const IntRect& to, bool smooth)
{
    const int width = to.Width(), height = to.Height();
    if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return;
    Prepare(srcWidth, srcHeight, width, height, smooth);
    const size_t rowBytes = size_t(width) * sizeof(Argb);
    Argb* const first = dst + size_t(to.top) * size_t(dstPitch) + size_t(to.left);
    if (!smooth) {
        const Tap* column = columns.data();
        for (int y = 0; y < height; ++y) {
            Argb* out = first + size_t(y) * size_t(dstPitch);
            // Rows that take the same source row are copies of the one above.
            if (y > 0 && rows[size_t(y)].first == rows[size_t(y) - 1].first) {
                std::memcpy(out, out - dstPitch, rowBytes);
                continue;
            }
            const Argb* line = src + size_t(rows[size_t(y)].first) * size_t(srcWidth);
            for (int x = 0; x < width; ++x) out[x] = line[column[x].first] | kOpaque;
        }
        return;
    }
    acrossRow[0] = acrossRow[1] = -1;
    for (int y = 0; y < height; ++y) {
        const Tap& tap = rows[size_t(y)];
        Argb* out = first + size_t(y) * size_t(dstPitch);
        const Argb* upper = Across(src, srcWidth, tap.first);
        if (tap.weight == 0) {
            std::memcpy(out, upper, rowBytes);
            continue;
        }
        MixRows(upper, Across(src, srcWidth, tap.second), tap.weight, out, width);
    }
}

} // namespace plat::soft
