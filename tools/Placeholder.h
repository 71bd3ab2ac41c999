#pragma once
// Generated placeholder pictures: each frame of the grid a tinted panel with a soft (really
// translucent) edge, its label and its frame number, so that a screenshot shows what is drawn.
#include "platform/Render.h"

#include <string>

namespace qvtools {

// The frame grid a picture name gives (total, columns, rows after its first three dashes;
// 1, 1, 1 with fewer than three).
struct FrameGrid
{
    int total = 1;
    int columns = 1;
    int rows = 1;
};
FrameGrid GridOfName(const std::string& name);

// A picture of columns x rows frames of frameWidth x frameHeight, frames labelled `label` and
// numbered; cells past the last frame stay transparent.
plat::Image MakePlaceholder(const std::string& label, int frameWidth, int frameHeight, const FrameGrid& grid);

// Draws `text` (letters, digits and - _ . / : #) in 5 x 7 cells scaled by `scale` at (x, y).
void DrawLabel(plat::Image& image, int x, int y, const std::string& text, plat::Argb colour, int scale = 1);

} // namespace qvtools
