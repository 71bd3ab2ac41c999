#include "platform/headless/SoftRaster.h"

#include <algorithm>
#include <cmath>

namespace plat::soft {

void Fill(Surface dst, const IntRect& rect, Argb colour)
{
    const int l = std::max(rect.left, 0), t = std::max(rect.top, 0);
    const int r = std::min(rect.right, dst.width), b = std::min(rect.bottom, dst.height);
    for (int y = t; y < b; ++y)
        std::fill(dst.pixels + size_t(y) * dst.width + l, dst.pixels + size_t(y) * dst.width + r, colour);
}

namespace {

inline uint32_t Mul(uint32_t a, uint32_t b)
{
    return (a * b + 127) / 255;
}

inline Argb Blend(Argb texel, Argb colour, Argb below)
{
    uint32_t a = texel >> 24, r = (texel >> 16) & 0xFF, g = (texel >> 8) & 0xFF, b = texel & 0xFF;
    if (colour != 0xFFFFFFFFu) {
        a = Mul(a, colour >> 24);
        r = Mul(r, (colour >> 16) & 0xFF);
        g = Mul(g, (colour >> 8) & 0xFF);
        b = Mul(b, colour & 0xFF);
    }
    if (a == 255) return 0xFF000000u | (r << 16) | (g << 8) | b;
    if (a == 0) return below;
    const uint32_t ia = 255 - a;
    const uint32_t oa = Mul(a, a) + Mul(below >> 24, ia);
    const uint32_t orr = (r * a + ((below >> 16) & 0xFF) * ia + 127) / 255;
    const uint32_t og = (g * a + ((below >> 8) & 0xFF) * ia + 127) / 255;
    const uint32_t ob = (b * a + (below & 0xFF) * ia + 127) / 255;
    return (oa << 24) | (orr << 16) | (og << 8) | ob;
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
