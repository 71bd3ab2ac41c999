#pragma once
// The sprite scene drawn with plain SDL_RenderCopy calls
// on SDL's own software renderer into an 800 x 600 target, the baseline the sprite batch is
// measured against.
#include "platform/Render.h"

#include <memory>

namespace baseline {

class CopyScene
{
public:
    // `sprite` is the picture drawn by every call (alpha-blended).
    explicit CopyScene(const plat::Image& sprite);
    ~CopyScene();
    CopyScene(const CopyScene&) = delete;
    CopyScene& operator=(const CopyScene&) = delete;
    bool Ok() const;
    // One frame: clear, one copy per position (x, y pairs), present.
    void Frame(const plat::Vec2* positions, int count, plat::Argb colour);

private:
    struct Impl;
    std::unique_ptr<Impl> p_Impl;
};

} // namespace baseline
