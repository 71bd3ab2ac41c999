#pragma once
// Big5 text drawn into placeholder pictures, so that the sample world's buttons and pages say
// in the game's own language what they are. The glyphs come from the game's own font faces.
#include "platform/Render.h"

#include <string>

namespace qvtools {

// Draws `cp950` with its first cell's top-left corner at (x, y) in the default face ("標楷體"),
// `height` pixels a line, blended over what is there. Throws std::runtime_error when the face
// cannot be opened. Needs no render device (and must not be called inside an open frame).
void DrawBig5Text(plat::Image& image, int x, int y, const std::string& cp950, int height, plat::Argb colour);
// The width in pixels of `cp950` at `height` (a Big5 character takes two cells of height / 2).
int Big5TextWidth(const std::string& cp950, int height);

} // namespace qvtools
