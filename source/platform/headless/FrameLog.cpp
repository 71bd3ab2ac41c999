/*
 * Queues fills and quads and rasterizes them later in call order. Settle and Show go through
 * Apply, which runs operations from the front, drops them with Forget and shifts presentedCount
 * and lastCover, both positions in the log, to match. Operations hold raw pointers to texels, so
 * Keep or Release has to run before a texture that Uses reports changes its pixels or goes.
 */
#include "platform/headless/FrameLog.h"

#include <algorithm>

namespace plat::soft {

namespace {

bool Opaque(Texture::Impl& texture)
{
    // A negative value means not scanned yet; the answer is then stored in the texture as 0 or 1.
    if (texture.opaque < 0)
        texture.opaque = std::all_of(texture.pixels.begin(), texture.pixels.end(),
                                     [](Argb texel) { return (texel >> 24) == 0xFF; });
    return texture.opaque == 1;
}

// Whether the quad replaces every pixel of the screen: opaque, unrotated and over all of it.
bool CoversScreen(Surface fb, Texture::Impl& texture, const IntRect& src, Vec2 corner, const Transform2D& m,
                  Argb colour)
{
    if ((colour >> 24) != 0xFF || m.m12 != 0 || m.m21 != 0 || m.m11 <= 0 || m.m22 <= 0) return false;
    const double left = double(corner.x) * m.m11 + m.dx,
                 right = (double(corner.x) + src.Width()) * m.m11 + m.dx;
    const double top = double(corner.y) * m.m22 + m.dy,
                 bottom = (double(corner.y) + src.Height()) * m.m22 + m.dy;
    // A 400 x 300 source at scale 2 with zero corner and offset spans 0 to 800 and 0 to 600, so it
    // covers an 800 x 600 screen. The texel scan comes last, for quads that pass the cheap tests.
    return left <= 0 && top <= 0 && right >= fb.width && bottom >= fb.height && Opaque(texture);
}

} // namespace

void FrameLog::Reset()
{
    Forget(operations.size());
    presentedCount = 0;
    showOwed = false;
    lastCover = kNone;
    // Textures marked with the old epoch no longer count as used.
    ++epoch;
}

void FrameLog::Limit(Surface fb)
{
    if (operations.size() >= kMaxOperations) Settle(fb);
}

void FrameLog::Fill(Surface fb, const IntRect& rect, Argb colour)
{
    // Limit may empty the log, so it has to run before lastCover takes the new operation's index.
    Limit(fb);
    if (rect.left <= 0 && rect.top <= 0 && rect.right >= fb.width && rect.bottom >= fb.height)
        lastCover = operations.size();
    operations.push_back({nullptr, nullptr, 0, rect, {}, {}, colour});
}

void FrameLog::Quad(Surface fb, Texture::Impl& texture, const IntRect& src, Vec2 corner, const Transform2D& m,
                    Argb colour)
{
    Limit(fb);
    if (CoversScreen(fb, texture, src, corner, m, colour)) lastCover = operations.size();
    texture.logEpoch = epoch;
    operations.push_back({&texture, texture.pixels.data(), texture.width, src, corner, m, colour});
}

void FrameLog::Presented(Surface fb)
{
    // The window is owed this frame now, not the one before: what a whole-screen fill covers can go.
    if (lastCover != kNone && lastCover > 0) {
        // The covering operation itself stays and becomes index 0.
        Forget(lastCover);
        lastCover = 0;
    }
    presentedCount = operations.size();
    showOwed = true;
    Limit(fb);
}

void FrameLog::Settle(Surface fb)
{
    Apply(fb, operations.size());
}

void FrameLog::Show(Surface fb)
{
    if (!showOwed) return;
    // Apply shows an owed frame itself only when asked to draw past it, so with this count the
    // call below does it.
    Apply(fb, presentedCount);
    if (showOwed) show();
    showOwed = false;
}

bool FrameLog::Uses(const Texture::Impl& texture) const
{
    return !operations.empty() && texture.logEpoch == epoch;
}

void FrameLog::Forget(size_t n)
{
    operations.erase(operations.begin(), operations.begin() + static_cast<std::ptrdiff_t>(n));
    forgotten += n;
    size_t released = 0;
    // Copies are ordered by releasedAt, so the scan can stop at the first one still needed.
    while (released < copies.size() && copies[released].releasedAt <= forgotten) {
        std::vector<Argb>& texels = copies[released].texels;
        if (spares.size() < kMaxSpares && texels.capacity() <= kMaxSpareTexels)
            spares.push_back(std::move(texels));
        ++released;
    }
    copies.erase(copies.begin(), copies.begin() + static_cast<std::ptrdiff_t>(released));
}

void FrameLog::Keep(Texture::Impl& texture)
{
    // Only the texels the pending operations read are kept, each operation's own rectangle: a
    // glyph page that gains a glyph keeps the few glyphs drawn from it, not the whole page.
    size_t texels = 0;
    for (const Operation& op : operations)
        if (op.texture == &texture) texels += size_t(op.rect.Width()) * size_t(op.rect.Height());
    // The epoch starts at 1 and only grows, so 0 marks the texture as unused until Quad logs it
    // again.
    texture.logEpoch = 0;
    if (texels == 0) return;
    Copy& copy = copies.emplace_back();
    // With 5 operations forgotten and 3 pending this is 8: the copy goes once the last of those 3
    // has left.
    copy.releasedAt = forgotten + operations.size();
    if (!spares.empty()) {
        copy.texels = std::move(spares.back());
        spares.pop_back();
    }
    copy.texels.resize(texels);
    // Later growth of copies moves the vectors but not their heap buffers, so pointers into them
    // stay valid.
    Argb* out = copy.texels.data();
    for (Operation& op : operations) {
        if (op.texture != &texture) continue;
        const int width = op.rect.Width(), height = op.rect.Height();
        for (int y = 0; y < height; ++y)
            std::copy_n(op.texels + size_t(op.rect.top + y) * size_t(op.textureWidth) + size_t(op.rect.left),
                        size_t(width), out + size_t(y) * size_t(width));
        op.texture = nullptr;
        op.texels = out;
        op.textureWidth = width;
        // The texels are now packed without gaps: a rectangle of 8 x 10 at (40, 20) becomes {0, 0,
        // 8, 10} with a row step of 8. The corner and transform are untouched, so it lands on the
        // same pixels.
        op.rect = {0, 0, width, height};
        out += size_t(width) * size_t(height);
    }
}

void FrameLog::Release(Texture::Impl& texture)
{
    texture.logEpoch = 0;
    bool read = false;
    for (Operation& op : operations) {
        if (op.texture != &texture) continue;
        op.texture = nullptr;
        read = true;
    }
    // The texels stay where they are: the operations' pointers into them hold.
    if (read) copies.push_back({forgotten + operations.size(), std::move(texture.pixels)});
}

void FrameLog::Apply(Surface fb, size_t n)
{
    if (n == 0) return;
    size_t from = 0;
    // Drawing past the presented frame would lose it before the window had it.
    if (showOwed && presentedCount < n) {
        // With 3 operations presented and n = 5, the first 3 are drawn and shown, then the other 2
        // are drawn over them.
        Run(fb, 0, presentedCount);
        from = presentedCount;
        show();
        showOwed = false;
    }
    Run(fb, from, n);
    Forget(n);
    presentedCount = presentedCount > n ? presentedCount - n : 0;
    // A cover among the dropped operations is forgotten; one at index 7 moves to 2 when 5 go.
    lastCover = lastCover == kNone || lastCover < n ? kNone : lastCover - n;
    // Nothing pending reads a texture any more, so the marks set by Quad are made stale in one
    // step.
    if (operations.empty()) ++epoch;
}

void FrameLog::Run(Surface fb, size_t from, size_t to) const
{
    for (size_t i = from; i < to; ++i) {
        const Operation& op = operations[i];
        if (!op.texels)
            soft::Fill(fb, op.rect, op.colour);
        else
            soft::DrawQuad(fb, op.texels, op.textureWidth, op.rect, op.corner, op.m, op.colour);
    }
}

} // namespace plat::soft
