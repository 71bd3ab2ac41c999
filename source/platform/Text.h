#pragma once
// Text: CP950 (Big5) conversion, font faces by name, glyphs rasterised once into atlases, and
// drawing CP950 text through the sprite batch of Render.h.
//
// The game keeps its text as CP950 bytes everywhere; it is converted only here, where it becomes
// glyphs (and where it leaves the program: message boxes, stderr). Faces are asked for by the
// names the game uses: "標楷體" (a Kai face, AR PL UKai), "細明體" (a Ming face, AR PL UMing) and
// "KV_TERMINAL" (DejaVu Sans Mono), found through fontconfig.
//
// Headless: identical (the fonts are real files; drawing goes to the software renderer or to a
// draw recorder).
#include "platform/Render.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// ---- CP950 ----------------------------------------------------------------------------------

// The lead byte of a double-byte character (0x81 to 0xFE). The byte after it always belongs to it.
inline bool IsLeadByte(uint8_t b)
{
    return b >= 0x81 && b <= 0xFE;
}

// Bytes of the longest start of `text` that fits `maxBytes` and holds whole characters only: a
// lead byte goes with its trail byte or not at all, so a lead byte that ends the text, with no
// trail byte after it, is no character and is left out.
inline size_t Big5FitLength(std::string_view text, size_t maxBytes = std::string_view::npos)
{
    size_t i = 0;
    while (i < text.size()) {
        const size_t width = IsLeadByte(static_cast<uint8_t>(text[i])) ? 2 : 1;
        if (i + width > text.size() || i + width > maxBytes) break;
        i += width;
    }
    return i;
}

// (Whole-text conversions are in Encoding.h.)
// The code point of one CP950 character: `trail` is ignored for a single byte (lead < 0x81 or
// 0xFF). U+FFFD when the bytes name no character.
char32_t Cp950CharToCodePoint(uint8_t lead, uint8_t trail);

// ---- font files -------------------------------------------------------------------------------

struct FontFile
{
    std::string path;   // the font file
    int index = 0;      // the face inside a collection (.ttc)
    std::string family; // the family fontconfig found
};

// Finds the file of a face named as the game names it (CP950). False with `reason` set when the
// name is unknown or its family is not installed; the reason (CP950, like every text of the game)
// names the face and the Debian package that holds it.
bool FindFontFile(std::string_view faceCp950, FontFile& out, std::string& reason);
// The same for a fontconfig family that must be installed as such; `package` is named in the
// reason when it is missing.
bool FindFamilyFile(const std::string& family, const std::string& package, FontFile& out,
                    std::string& reason);
// For the player, when the face (CP950, as the game names it) cannot be opened: which font is
// missing and the Debian package that installs it, in the player's language (UTF-8, Words.h).
// Empty when the face's font is installed (the failure was not that it is missing) or the face is
// not one the game knows.
std::string MissingFontWords(std::string_view faceCp950);

// ---- fonts for game text ----------------------------------------------------------------------

// One face at one size, with its own glyph cache. Text is laid out in fixed cells: a single-byte
// character advances `cellWidth` pixels, a double-byte character 2 x `cellWidth`; a line is
// `cellHeight` pixels high (the face is sized so that its ascent plus descent fill it).
// A glyph is rasterised the first time it is drawn and kept in an atlas page (a CPU image with
// a texture beside it) for the life of the font; drawing cached glyphs allocates nothing.
class Font
{
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null with `reason` set when the face cannot be found or loaded.
    static std::unique_ptr<Font> Open(std::string_view faceCp950, int cellHeight, int cellWidth,
                                      std::string& reason);

    const std::string& Face() const { return m_Face; }
    int CellHeight() const { return m_CellHeight; }
    int CellWidth() const { return m_CellWidth; }

    // Draws `text` (CP950) with its first cell's top-left corner at (x, y), every glyph clipped to
    // `clip`, each texel multiplied by `colour`. "\n" starts a new line at x; other control
    // bytes are skipped. Needs an open sprite pass (or a draw recorder); a text recorder sees the
    // call first.
    void Draw(std::string_view text, int x, int y, const IntRect& clip, Argb colour);

    // Whether the face has a glyph of its own for code point `c` (not the missing-glyph box).
    bool HasCharacter(char32_t c) const;

    // Glyphs rasterised so far (each character once, whatever its colour or position).
    int RasterisedGlyphs() const { return m_Rasterised; }
    // The atlas pages (CPU side), for tests and screenshots of the atlas.
    const std::vector<Image>& AtlasPages() const;

    struct Impl;

private:
    Font(std::string face, int cellHeight, int cellWidth);

    std::string m_Face;
    int m_CellHeight = 0;
    int m_CellWidth = 0;
    int m_Rasterised = 0;
    std::unique_ptr<Impl> p_Impl;
};

// ---- the console's ASCII atlas --------------------------------------------------------------

// The printable ASCII characters 32 to 126 of a face at `pixelHeight` (the em size), packed
// left to right in a square `atlasSize` atlas: each character takes its advance width and the
// face's line height, with one pixel between cells; a character that would pass the right edge
// starts a new row. Texels are white with a 4-bit alpha (coverage / 16, scaled to 8 bits).
struct AsciiAtlas
{
    Image image;
    std::array<IntRect, 95> glyphs{}; // entry c - 32
};
bool RasteriseAsciiAtlas(std::string_view faceCp950, int pixelHeight, int atlasSize, AsciiAtlas& out,
                         std::string& reason);

} // namespace plat
