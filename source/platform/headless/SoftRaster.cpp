#include "platform/headless/SoftRaster.h"

#include "platform/headless/PixelRuns.h"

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

using namespace pixels;

// Texel columns [from, to) of `texRow` onto `row` (which starts at column `from`), by the row's spans:
// transparent runs are left, opaque ones copied (modulated when the colour asks for it), mixed ones
// blended. The same pixels as blending every texel. `kPlain`: the colour is 0xFFFFFFFF.
template <bool kPlain>
void DrawRowBySpans(Argb* row, const Argb* texRow, std::span<const RowSpans::Span> spans, int from, int to,
                    Argb colour)
{
    const bool keepsOpaque = (colour >> 24) == 0xFF; // an opaque texel stays opaque
    for (const RowSpans::Span& span : spans) {
        if (span.begin >= to) break;
        const int b = std::max(span.begin, from), e = std::min(span.end, to);
        if (b >= e) continue;
        Argb* out = row + (b - from);
        const Argb* in = texRow + b;
        const size_t n = static_cast<size_t>(e - b);
        if (!span.opaque)
            BlendRun(out, in, n, colour);
        else if (kPlain)
            CopyRun(out, in, n);
        else if (keepsOpaque)
            ModulateRun(out, in, n, colour);
        else
            BlendRun(out, in, n, colour);
    }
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
              const Transform2D& m, Argb colour, const RowSpans* spans)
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
        // The local point of a pixel centre; a unit scale divides by nothing.
        const auto localX = [&](int x) { return m.m11 == 1 ? x + 0.5 - m.dx : (x + 0.5 - m.dx) / m.m11; };
        const auto localY = [&](int y) { return m.m22 == 1 ? y + 0.5 - m.dy : (y + 0.5 - m.dy) / m.m22; };
        const auto column = [&](double lx) { return src.left + std::min(int(lx - x0), src.Width() - 1); };
        thread_local std::vector<int> columns;
        bool consecutive = true;
        int firstX = -1, count = 0, firstColumn = 0;
        if (m.m11 == 1) {
            // One texel per pixel: the inside pixels are one run of consecutive texel columns, found
            // from its two ends.
            int a = left, b = right - 1;
            while (a <= b && (localX(a) < x0 || localX(a) >= x1)) ++a;
            while (b >= a && (localX(b) < x0 || localX(b) >= x1)) --b;
            if (a > b) return;
            firstX = a, count = b - a + 1, firstColumn = column(localX(a));
        } else {
            consecutive = false;
            columns.clear();
            for (int x = left; x < right; ++x) {
                const double lx = localX(x);
                if (lx < x0 || lx >= x1) continue;
                if (firstX < 0) firstX = x;
                columns.push_back(column(lx));
            }
            if (columns.empty()) return;
            count = static_cast<int>(columns.size());
            firstColumn = columns.front();
        }
        const size_t n = static_cast<size_t>(count);
        // Rows along which one texel is one pixel are drawn span by span.
        const bool bySpans = consecutive && spans && spans->Ready();
        const bool solid = src.Width() == 1 && src.Height() == 1;
        const Argb solidColour =
            solid ? Modulate(texels[size_t(src.top) * textureWidth + src.left], colour) : 0;
        thread_local std::vector<Argb> gathered;
        for (int y = top; y < bottom; ++y) {
            const double ly = localY(y);
            if (ly < y0 || ly >= y1) continue;
            const int ty = src.top + std::min(int(ly - y0), src.Height() - 1);
            const Argb* texRow = texels + size_t(ty) * textureWidth;
            Argb* row = dst.pixels + size_t(y) * dst.width + firstX;
            if (solid) {
                // One texel stretched over the quad: the same modulated colour on every pixel.
                OverSolidRun(row, n, solidColour);
            } else if (bySpans) {
                if (colour == 0xFFFFFFFFu)
                    DrawRowBySpans<true>(row, texRow, spans->Row(ty), firstColumn, firstColumn + count,
                                         colour);
                else
                    DrawRowBySpans<false>(row, texRow, spans->Row(ty), firstColumn, firstColumn + count,
                                          colour);
            } else if (consecutive) {
                BlendRun(row, texRow + firstColumn, n, colour);
            } else {
                gathered.resize(n);
                for (size_t i = 0; i < n; ++i) gathered[i] = texRow[columns[i]];
                BlendRun(row, gathered.data(), n, colour);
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
