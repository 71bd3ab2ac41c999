#include "platform/headless/FrameLog.h"

namespace plat::soft {

void FrameLog::Reset()
{
    operations.clear();
    presentedCount = 0;
    showOwed = false;
    lastCover = kNone;
    ++epoch;
}

void FrameLog::Limit(Surface fb)
{
    if (operations.size() >= kMaxOperations) Settle(fb);
}

void FrameLog::Fill(Surface fb, const IntRect& rect, Argb colour)
{
    Limit(fb);
    if (rect.left <= 0 && rect.top <= 0 && rect.right >= fb.width && rect.bottom >= fb.height)
        lastCover = operations.size();
    operations.push_back({nullptr, rect, {}, {}, colour});
}

void FrameLog::Quad(Surface fb, Texture::Impl& texture, const IntRect& src, Vec2 corner, const Transform2D& m,
                    Argb colour)
{
    Limit(fb);
    texture.logEpoch = epoch;
    operations.push_back({&texture, src, corner, m, colour});
}

void FrameLog::Presented(Surface fb)
{
    // The window is owed this frame now, not the one before: what a whole-screen fill covers can go.
    if (lastCover != kNone && lastCover > 0) {
        operations.erase(operations.begin(), operations.begin() + static_cast<std::ptrdiff_t>(lastCover));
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
    Apply(fb, presentedCount);
    if (showOwed) show();
    showOwed = false;
}

bool FrameLog::Uses(const Texture::Impl& texture) const
{
    return !operations.empty() && texture.logEpoch == epoch;
}

void FrameLog::Apply(Surface fb, size_t n)
{
    if (n == 0) return;
    size_t from = 0;
    // Drawing past the presented frame would lose it before the window had it.
    if (showOwed && presentedCount < n) {
        Run(fb, 0, presentedCount);
        from = presentedCount;
        show();
        showOwed = false;
    }
    Run(fb, from, n);
    operations.erase(operations.begin(), operations.begin() + static_cast<std::ptrdiff_t>(n));
    presentedCount = presentedCount > n ? presentedCount - n : 0;
    lastCover = lastCover == kNone || lastCover < n ? kNone : lastCover - n;
    if (operations.empty()) ++epoch;
}

void FrameLog::Run(Surface fb, size_t from, size_t to) const
{
    for (size_t i = from; i < to; ++i) {
        const Operation& op = operations[i];
        if (!op.texture)
            soft::Fill(fb, op.rect, op.colour);
        else
            soft::DrawQuad(fb, op.texture->pixels.data(), op.texture->width, op.rect, op.corner, op.m,
                           op.colour);
    }
}

} // namespace plat::soft
