#pragma once
// The one FreeType library of the program and faces opened from it (internal to the text code).
#include "platform/Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace plat::detail {

// Opens the face the game names `faceCp950`. Null with `reason` set on failure.
FT_Face OpenFace(std::string_view faceCp950, std::string& reason);

// Renders the character `c` of `face` (already sized) as 8-bit coverage. False when FreeType
// cannot; a character the face lacks gives its missing-glyph box.
bool RenderChar(FT_Face face, char32_t c);

} // namespace plat::detail
