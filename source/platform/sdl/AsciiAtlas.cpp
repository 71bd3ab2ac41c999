// The console font's atlas of printable ASCII characters.
#include "platform/sdl/FreeTypeFace.h"

namespace plat {

// On failure returns false with `reason` set; a failure at a later character leaves `out` partly
// filled. Cells are indexed by character code less 32.
bool RasteriseAsciiAtlas(std::string_view faceCp950, int pixelHeight, int atlasSize, AsciiAtlas& out,
                         std::string& reason)
{
    if (pixelHeight <= 0 || atlasSize <= 0) {
        reason = "an atlas needs a positive size";
        return false;
    }
    FT_Face face = detail::OpenFace(faceCp950, reason);
    if (!face) return false;
    // Closes the face on every return below, early ones included.
    struct Closer
    {
        FT_Face face;
        ~Closer() { FT_Done_Face(face); }
    } closer{face};
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight)) != 0) {
        reason = "the face " + std::string(faceCp950) + " cannot be sized to " + std::to_string(pixelHeight) +
                 " pixels";
        return false;
    }
    // FreeType gives these in 64ths of a pixel, rounded up here so that no part row is lost: 705
    // becomes 12. The descender is negative below the baseline, hence the sign change.
    const int ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    const int descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    const int cellHeight = ascent + descent;

    out.image.width = atlasSize;
    out.image.height = atlasSize;
    out.image.pixels.assign(static_cast<size_t>(atlasSize) * atlasSize, 0);
    int x = 0;
    int y = 0;
    for (int c = 32; c <= 126; ++c) {
        if (!detail::RenderChar(face, static_cast<char32_t>(c))) {
            reason = "the character " + std::to_string(c) + " cannot be rendered";
            return false;
        }
        const FT_GlyphSlot slot = face->glyph;
        // The advance is rounded to the nearest pixel: 544 / 64 = 8.5 gives 9.
        const int width = static_cast<int>((slot->advance.x + 32) >> 6);
        // One empty column after each cell and one empty row under each line keep neighbouring
        // glyphs apart.
        if (x + width + 1 > atlasSize) {
            x = 0;
            y += cellHeight + 1;
        }
        const IntRect cell{x, y, x + width, y + cellHeight};
        out.glyphs[c - 32] = cell;
        // The glyph's coverage inside its cell, as white with a 4-bit alpha.
        const FT_Bitmap& bitmap = slot->bitmap;
        for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
            // The baseline lies `ascent` rows below the cell's top, and bitmap_top counts up from
            // it: with 12 and 9 the glyph starts 3 rows down. Pixels outside the cell or the atlas
            // are dropped.
            const int ty = y + ascent - slot->bitmap_top + row;
            if (ty < cell.top || ty >= cell.bottom || ty >= atlasSize) continue;
            for (int col = 0; col < static_cast<int>(bitmap.width); ++col) {
                const int tx = x + slot->bitmap_left + col;
                if (tx < cell.left || tx >= cell.right || tx >= atlasSize) continue;
                // Coverage falls to 16 levels, and times 17 spreads them over 0 to 255 again: 200
                // becomes 12, then alpha 204.
                const int a4 = bitmap.buffer[row * bitmap.pitch + col] >> 4;
                out.image.pixels[static_cast<size_t>(ty) * atlasSize + tx] =
                    a4 > 0 ? (static_cast<Argb>(a4 * 17) << 24) | 0xFFFFFF : 0;
            }
        }
        x += width + 1;
    }
    return true;
}

} // namespace plat
