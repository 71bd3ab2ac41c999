/*
 * Rasterises one face into a square atlas and draws strings from it, one sprite per visible glyph.
 * C_Font owns a C_GlyphFont and drives it in a fixed order: BuildAtlas fills the cells and the
 * texture, CreateBuffers marks it ready, and Draw needs both to put anything on the screen.
 * Measuring and drawing share the cell table, indexed by character code minus 32. Fonts built
 * successfully stand in a static list, through which their buffers are released and restored
 * together.
 */
#include "engine/Font.h"

#include "engine/Error.h"
#include "engine/Transform2D.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kFail = static_cast<int>(0x80004005); // E_FAIL
constexpr int kLogicalPixelsPerInch = 96;

// a * b / c rounded to the nearest integer, as the system's MulDiv does for positive values.
int MulDiv(int a, int b, int c)
{
    // Half the divisor is added first so that the division rounds: height 11 gives (11 * 96 + 36)
    // / 72 = 15, where 14.67 would be cut to 14. The product is formed in long long so that it
    // cannot overflow int.
    return static_cast<int>((static_cast<long long>(a) * b + c / 2) / c);
}

} // namespace

std::vector<C_Font*> C_Font::s_Fonts;

// ---- C_GlyphFont --------------------------------------------------------------------------------

// The flags are taken as the font is made; no drawing reads them, so none is kept.
C_GlyphFont::C_GlyphFont(const char* face, uint32_t height, uint32_t /*flags*/) : m_Height(height)
{
    // At most 79 bytes go into the zeroed 80-byte array, so a longer name is cut and still ends in
    // NUL.
    std::strncpy(m_Face, face, sizeof m_Face - 1);
}

C_GlyphFont::~C_GlyphFont()
{
    ReleaseBuffers();
    ReleaseAtlas();
}

int C_GlyphFont::BuildAtlas()
{
    // Heights up to 20 get 256 pixels a side, 21 to 40 get 512, larger ones 1024.
    m_AtlasWidth = m_Height > 40 ? 1024 : m_Height > 20 ? 512 : 256;
    m_AtlasHeight = m_AtlasWidth;
    m_TextScale = 1.0f; // the renderer takes textures of any of these sizes

    plat::AsciiAtlas atlas;
    const int pixels =
        MulDiv(static_cast<int>(m_Height), static_cast<int>(kLogicalPixelsPerInch * m_TextScale), 72);
    if (!plat::RasteriseAsciiAtlas(m_Face, pixels, static_cast<int>(m_AtlasWidth), atlas, m_LastReason))
        return kFail;
    // Slots 0 to 94 hold the codes 32 (space) to 126; 'A', code 65, is slot 33.
    for (int c = 0; c < 95; ++c) {
        const plat::IntRect& cell = atlas.glyphs[c];
        m_Cells[c] = cell;
        m_TexCoords[c][0] = static_cast<float>(cell.left) / m_AtlasWidth;
        m_TexCoords[c][1] = static_cast<float>(cell.top) / m_AtlasHeight;
        m_TexCoords[c][2] = static_cast<float>(cell.right) / m_AtlasWidth;
        m_TexCoords[c][3] = static_cast<float>(cell.bottom) / m_AtlasHeight;
    }
    m_Atlas = plat::Texture::FromImage(std::move(atlas.image),
                                       std::string("glyphs:") + m_Face + ":" + std::to_string(m_Height));
    m_HasDevice = static_cast<bool>(m_Atlas);
    return m_HasDevice ? 0 : kFail;
}

int C_GlyphFont::CreateBuffers()
{
    // The sprite batch keeps its own vertices and state; nothing to record but readiness.
    m_BuffersReady = true;
    return 0;
}

void C_GlyphFont::ReleaseBuffers()
{
    m_BuffersReady = false;
}

void C_GlyphFont::ReleaseAtlas()
{
    m_Atlas = plat::Texture();
    m_HasDevice = false;
}

int C_GlyphFont::GetTextExtent(const char* text, int* width, int* height) const
{
    if (!text) return kFail;
    const int lineHeight = m_Cells[0].Height();
    int widest = 0;
    int current = 0;
    int lines = 1;
    // A newline at the end still counts: "ab" followed by one measures two lines high and as wide
    // as "ab". Codes outside 32 to 126 add no width.
    for (const char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if (c >= 32 && c <= 126) {
            current += static_cast<int>(m_Cells[c - 32].Width() / m_TextScale);
        }
        widest = std::max(widest, current);
    }
    if (width) *width = widest;
    if (height) *height = static_cast<int>(lines * lineHeight / m_TextScale);
    return 0;
}

int C_GlyphFont::Draw(float x, float y, uint32_t colour, const char* text, float scaleX, float scaleY,
                      uint32_t drawFlags)
{
    // A missing atlas is a failure, but released buffers or a null text only draw nothing, so
    // C_Font::Render does not throw while the buffers are released.
    if (!m_HasDevice) return kFail;
    if (!m_BuffersReady || !text) return 0;
    if (drawFlags & kCentred) {
        int w = 0;
        int h = 0;
        GetTextExtent(text, &w, &h);
        x -= w / 2.0f * scaleY;
        y -= h / 2.0f * scaleY;
    }
    // The caller's sprite transform is put back at the end; glyphs are placed from the identity so
    // that it does not shift them.
    const plat::Transform2D saved = plat::SpriteGetTransform();
    const bool scaled = scaleX != 1.0f || scaleY != 1.0f;
    const float startX = x;
    const float spaceHeight = m_Cells[0].Height() / m_TextScale * scaleY;
    plat::SpriteSetTransform(plat::Transform2D::Identity());
    for (const char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '\n') {
            x = startX;
            y += spaceHeight;
            continue;
        }
        // A skipped character does not advance x, which agrees with GetTextExtent.
        if (c < 32 || c > 126) continue;
        const plat::IntRect& cell = m_Cells[c - 32];
        const float w = cell.Width() / m_TextScale * scaleX;
        if (c != ' ') {
            if (scaled) {
                // The position is part of the transform here, so SpriteDraw is given none.
                plat::SpriteSetTransform(Transformation2D(
                    {0, 0}, {scaleX / m_TextScale, scaleY / m_TextScale}, {0, 0}, 0, {x, y}));
                plat::SpriteDraw(m_Atlas, cell, colour);
            } else {
                plat::SpriteDraw(m_Atlas, cell, colour, {x, y});
            }
        }
        x += w;
    }
    plat::SpriteSetTransform(saved);
    return 0;
}

// ---- C_Font -------------------------------------------------------------------------------------

C_Font::C_Font(const std::string& face, int height) : m_Height(height), m_Face(face)
{
    p_GlyphFont = new C_GlyphFont(face.c_str(), static_cast<uint32_t>(height), 0);
    // A face that is not installed ends the program with its name and package, not a blank console.
    if (p_GlyphFont->BuildAtlas() != 0) {
        // Copied before the delete, because LastReason returns a reference into the glyph font.
        // The delete has to be done here, since an object whose constructor throws never has its
        // destructor run.
        const std::string reason = p_GlyphFont->LastReason();
        delete p_GlyphFont;
        Error error("C_Font(): Could not create font");
        if (std::string words = plat::MissingFontWords(face); !words.empty())
            throw error.Saying(words, reason);
        ReportFailureReason(reason);
        throw error;
    }
    p_GlyphFont->CreateBuffers();
    // Listed last, so a font whose construction failed never enters the list.
    s_Fonts.push_back(this);
}

C_Font::~C_Font()
{
    p_GlyphFont->ReleaseBuffers();
    p_GlyphFont->ReleaseAtlas();
    s_Fonts.erase(std::remove(s_Fonts.begin(), s_Fonts.end(), this), s_Fonts.end());
    if (s_Fonts.empty()) s_Fonts.shrink_to_fit();
    delete p_GlyphFont;
}

void C_Font::Render(const std::string& text, double x, double y, uint32_t colour, double scaleX,
                    double scaleY, uint32_t drawFlags)
{
    const int result = p_GlyphFont->Draw(static_cast<float>(x), static_cast<float>(y), colour, text.c_str(),
                                         static_cast<float>(scaleX), static_cast<float>(scaleY), drawFlags);
    if (result != 0) throw Error("C_Font::Render(): Could not render font", __FILE__, __LINE__, result);
}

void C_Font::ReleaseAllDeviceFonts()
{
    // The atlas is kept; only the readiness is dropped, and Draw does nothing until
    // RestoreAllDeviceFonts sets it again.
    for (C_Font* font : s_Fonts) font->p_GlyphFont->ReleaseBuffers();
}

void C_Font::RestoreAllDeviceFonts()
{
    for (C_Font* font : s_Fonts) font->p_GlyphFont->CreateBuffers();
}
