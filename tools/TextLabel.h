#pragma once
// Text in generated pictures: Big5 (CP950) text drawn with one of the game's own faces into an
// image, for placeholder art whose labels are the system's own words (place names and the like).
#include "platform/Render.h"

#include <string>

namespace qvtools {

// Draws `big5` with the face `faceUtf8` ("細明體", "標楷體") at `height` pixels, its first cell's
// top-left corner at (x, y), blended over `image` in `colour`. False with `why` set when the face
// cannot be opened.
bool DrawBig5Text(plat::Image& image, int x, int y, const std::string& big5, int height, plat::Argb colour,
                  std::string& why, const char* faceUtf8 = "細明體");
// The width in pixels that text takes at `height` (a Big5 character is as wide as the height, a
// single byte half of it).
int Big5TextWidth(const std::string& big5, int height);

} // namespace qvtools
