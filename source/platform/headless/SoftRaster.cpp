#include "platform/headless/SoftRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat::soft {

void Fill(Surface dst, const IntRect& rect, Argb colour)
{
    const int l = std::max(rect.left, 0), t = std::max(rect.top, 0);
    const int r = std::min(rect.right, dst.width), b = std::min(rect.bottom, dst.height);
    for (int y = t; y < b; ++y)
        std::fill(dst.pixels + size_t(y) * dst.width + l, dst.pixels + size_t(y) * dst.width + r, colour);
}

namespace {

// a * b / 255, rounded (exact for 8-bit a and b).
inline uint32_t Mul(uint32_t a, uint32_t b)
{
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Multiplies each channel of `texel` by the matching channel of `colour` / 255.
inline Argb Modulate(Argb texel, Argb colour)
{
    if ((colour & 0x00FFFFFFu) == 0x00FFFFFFu)
        return (Mul(texel >> 24, colour >> 24) << 24) | (texel & 0x00FFFFFFu);
    return (Mul(texel >> 24, colour >> 24) << 24) | (Mul((texel >> 16) & 0xFF, (colour >> 16) & 0xFF) << 16) |
           (Mul((texel >> 8) & 0xFF, (colour >> 8) & 0xFF) << 8) | Mul(texel & 0xFF, colour & 0xFF);
}

// Source-alpha blending of `src` over `below`: every channel src * a + below * (1 - a), rounded.
// Two channels at a time in 16-bit lanes, which cannot overflow (255 * 255 + 255 + 128 < 65536).
inline Argb Over(Argb src, Argb below)
{
    const uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return below;
    const uint32_t ia = 255 - a;
    uint32_t rb = (src & 0x00FF00FFu) * a + (below & 0x00FF00FFu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((src >> 8) & 0x00FF00FFu) * a + ((below >> 8) & 0x00FF00FFu) * ia + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return ag | rb;
}

inline Argb Blend(Argb texel, Argb colour, Argb below)
{
    return Over(colour == 0xFFFFFFFFu ? texel : Modulate(texel, colour), below);
}

// Narrows [lo, hi] to the i with v0 + i * dv inside [min, max).
void Narrow(double v0, double dv, double min, double max, double& lo, double& hi)
{
    if (std::abs(dv) < 1e-12) {
        if (v0 < min || v0 >= max) hi = lo - 1;
        return;
    }
    double a = (min - v0) / dv, b = (max - v0) / dv;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

} // namespace

void DrawQuad(Surface dst, const Argb* texels, int textureWidth, const IntRect& src, Vec2 corner,
              const Transform2D& m, Argb colour)
{
    const double det = double(m.m11) * m.m22 - double(m.m12) * m.m21;
    if (std::abs(det) < 1e-12 || src.Width() <= 0 || src.Height() <= 0) return;
    // A colour of alpha 0 leaves every pixel as it was (a clear fade or tint quad).
    if ((colour >> 24) == 0) return;
    const double x0 = corner.x, y0 = corner.y, x1 = x0 + src.Width(), y1 = y0 + src.Height();
    // Screen bounds of the quad.
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (const Vec2 p : {m.Apply({float(x0), float(y0)}), m.Apply({float(x1), float(y0)}),
                         m.Apply({float(x0), float(y1)}), m.Apply({float(x1), float(y1)})}) {
        minX = std::min(minX, double(p.x)), maxX = std::max(maxX, double(p.x));
        minY = std::min(minY, double(p.y)), maxY = std::max(maxY, double(p.y));
    }
    const int top = std::max(0, int(std::floor(minY)));
    const int bottom = std::min(dst.height, int(std::ceil(maxY)));
    const int left = std::max(0, int(std::floor(minX)));
    const int right = std::min(dst.width, int(std::ceil(maxX)));
    if (top >= bottom || left >= right) return;
    // Scaled and moved only (the common case): texel columns are found once per quad.
    if (m.m12 == 0 && m.m21 == 0 && m.m11 > 0 && m.m22 > 0) {
        thread_local std::vector<int> columns;
        columns.clear();
        int firstX = -1;
        for (int x = left; x < right; ++x) {
            const double lx = (x + 0.5 - m.dx) / m.m11;
            if (lx < x0 || lx >= x1) continue;
            if (firstX < 0) firstX = x;
            columns.push_back(src.left + std::min(int(lx - x0), src.Width() - 1));
        }
        if (columns.empty()) return;
        const bool solid = src.Width() == 1 && src.Height() == 1;
        const Argb solidColour =
            solid ? Modulate(texels[size_t(src.top) * textureWidth + src.left], colour) : 0;
        for (int y = top; y < bottom; ++y) {
            const double ly = (y + 0.5 - m.dy) / m.m22;
            if (ly < y0 || ly >= y1) continue;
            const Argb* texRow =
                texels + size_t(src.top + std::min(int(ly - y0), src.Height() - 1)) * textureWidth;
            Argb* row = dst.pixels + size_t(y) * dst.width + firstX;
            const size_t n = columns.size();
            if (solid) {
                // One texel stretched over the quad: the same modulated colour on every pixel.
                for (size_t i = 0; i < n; ++i) row[i] = Over(solidColour, row[i]);
            } else if (colour == 0xFFFFFFFFu) {
                for (size_t i = 0; i < n; ++i) row[i] = Over(texRow[columns[i]], row[i]);
            } else {
                for (size_t i = 0; i < n; ++i) row[i] = Over(Modulate(texRow[columns[i]], colour), row[i]);
            }
        }
        return;
    }
    // Inverse transform: screen point to local point.
    const double i11 = m.m22 / det, i12 = -m.m12 / det, i21 = -m.m21 / det, i22 = m.m11 / det;
    const double idx = -(m.dx * i11 + m.dy * i21), idy = -(m.dx * i12 + m.dy * i22);
    for (int y = top; y < bottom; ++y) {
        const double sy = y + 0.5, sx = left + 0.5;
        const double lx0 = sx * i11 + sy * i21 + idx, ly0 = sx * i12 + sy * i22 + idy;
        double lo = 0, hi = right - left - 1;
        Narrow(lx0, i11, x0, x1, lo, hi);
        Narrow(ly0, i12, y0, y1, lo, hi);
        const int from = int(std::ceil(lo - 1e-9)), to = int(std::floor(hi + 1e-9));
        Argb* row = dst.pixels + size_t(y) * dst.width + left;
        for (int i = std::max(from, 0); i <= std::min(to, right - left - 1); ++i) {
            const double lx = lx0 + i * i11, ly = ly0 + i * i12;
            if (lx < x0 || lx >= x1 || ly < y0 || ly >= y1) continue;
            const int tx = src.left + std::min(int(lx - x0), src.Width() - 1);
            const int ty = src.top + std::min(int(ly - y0), src.Height() - 1);
            row[i] = Blend(texels[size_t(ty) * textureWidth + tx], colour, row[i]);
        }
    }
}

} // namespace plat::soft
