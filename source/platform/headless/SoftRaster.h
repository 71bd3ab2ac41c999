#pragma once
// The drawing of the software device: exact nearest-texel sampling at pixel centres and source-
// alpha blending into a CPU frame buffer, as a hardware sprite batch draws.
#include "platform/Render.h"
#include "platform/headless/RowSpans.h"

namespace plat::soft {

struct Surface
{
    Argb* pixels;
    int width;
    int height; // rows of `width` pixels, no padding
};

// Fills `rect` (clipped) with `colour`, no blending.
void Fill(Surface dst, const IntRect& rect, Argb colour);

// Draws texels `src` of a width x height `texels` picture as the quad whose local top-left is
// `corner` (one local unit per texel), through `m`, modulated by `colour` and blended. With the
// picture's `spans` (Ready, of these texels), a quad that takes one texel per pixel along its rows
// is drawn span by span; the pixels are the same as without.
void DrawQuad(Surface dst, const Argb* texels, int textureWidth, const IntRect& src, Vec2 corner,
              const Transform2D& m, Argb colour, const RowSpans* spans = nullptr);

} // namespace plat::soft
