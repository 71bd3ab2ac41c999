#pragma once
// What changed in the software device's frame since the one last shown in the window, so that only
// that is scaled and sent to the window system: a title or a board standing still changes a few
// hundred pixels a frame of the 480,000 it has.
#include "platform/Render.h"

#include <vector>

namespace plat::soft {

class FrameDamage
{
public:
    // Rows are compared in bands of this many: each changed band gives one rectangle, from its first
    // changed column to its last.
    static constexpr int kBand = 16;

    // `frame` (width x height, no padding) is shown whole from now on.
    void Take(const Argb* frame, int width, int height);
    // The rectangles of `frame` that differ from the frame last shown, top to bottom, and `frame`
    // is shown from now on. Bands that touch are joined where that adds little. The whole frame
    // when none was taken at this size.
    const std::vector<IntRect>& Find(const Argb* frame, int width, int height);
    // Nothing is known to be shown (the next Find gives the whole frame).
    void Forget();

private:
    std::vector<Argb> shown;
    int shownWidth = 0, shownHeight = 0;
    std::vector<IntRect> changed;
};

} // namespace plat::soft
