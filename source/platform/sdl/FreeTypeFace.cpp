// FreeType faces for both kinds of font.
#include "platform/sdl/FreeTypeFace.h"

#include <vector>

namespace plat::detail {
namespace {

FT_Library Library(std::string& reason)
{
    // One library for the whole run; it is only ever used from the message loop's thread.
    static FT_Library library = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    if (!library) reason = "FreeType could not be initialised";
    return library;
}

} // namespace

FT_Face OpenFace(std::string_view faceCp950, std::string& reason)
{
    FontFile file;
    if (!FindFontFile(faceCp950, file, reason)) return nullptr;
    FT_Library library = Library(reason);
    if (!library) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) {
        reason =
            "the font file " + file.path + " of the face " + std::string(faceCp950) + " could not be read";
        return nullptr;
    }
    return face;
}

bool RenderChar(FT_Face face, char32_t c)
{
    // Outlines only: embedded bitmaps come in a few sizes and would not match the cells.
    if (FT_Load_Char(face, c, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0) return false;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    return face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY || face->glyph->bitmap.rows == 0;
}

} // namespace plat::detail
