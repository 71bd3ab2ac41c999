// Game-text fonts: glyphs rasterised on first use into atlas pages, drawn through the sprite batch.
#include "platform/detail/Seams.h"
#include "platform/sdl/FreeTypeFace.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace plat {
namespace {

// Turns text in the game's code page into sprites, keeping each rasterised character so that it is
// rendered only once per font. Open sizes a face and marks every character slot as untried. Draw
// then walks the text twice: the first pass renders missing glyphs into the atlas images and
// uploads the changed rows, the second cuts each glyph to the clip rectangle and hands it to the
// sprite batch. The second pass relies on the first having filled every slot it will look up.
constexpr int kPageSize = 512;
// Means "not tried yet", unlike a stored glyph whose page is -1, which was tried and has nothing
// to draw.
constexpr int32_t kUnknown = -1;

TextRecorder* g_TextRecorder = nullptr;

struct Glyph
{
    int page = -1;  // -1: nothing to draw (a blank)
    IntRect source; // in the page
    int left = 0;   // from the pen position to the bitmap's left edge
    int top = 0;    // from the cell's top to the bitmap's top edge
};

} // namespace

// The recorder is not owned: it must stay alive until another one, or null to stop recording, is
// set.
void SetTextRecorder(TextRecorder* recorder)
{
    g_TextRecorder = recorder;
}

struct Font::Impl
{
    FT_Face face = nullptr;
    std::string name; // what the recorder reports for the atlas pages
    int ascent = 0;   // cell top to baseline, pixels
    // Only appended to, so the indices kept in the slots stay valid as it grows.
    std::vector<Glyph> glyphs;
    std::array<int32_t, 256> single{};
    std::vector<int32_t> pairs; // (lead - 0x81) * 256 + trail
    std::vector<Image> pages;
    std::vector<Texture> textures;
    std::vector<IntRect> dirty; // per page: rows changed since the last upload (empty when none)
    // The shelf fields describe the last page only; earlier pages are never filled further.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;

    ~Impl()
    {
        if (face) FT_Done_Face(face);
    }

    // Meant for whole pairs: lead 0xA4 with trail 0x40 gives 35 * 256 + 64 = 9024. A lone lead
    // byte would land among the pairs too, so Draw takes its slot from `single` directly.
    int32_t& Slot(uint8_t lead, uint8_t trail)
    {
        if (IsLeadByte(lead)) return pairs[(lead - 0x81) * 256 + trail];
        return single[lead];
    }

    // Places a w x h bitmap in the atlas; returns its page and rectangle.
    bool Place(int w, int h, int& page, IntRect& rect, const std::string& name)
    {
        if (w > kPageSize || h > kPageSize) return false;
        // A shelf is a row of glyphs as high as its tallest one. With shelfX at 500, a glyph 20
        // wide would end at 520, past 512, so a new shelf starts one pixel below the current one.
        if (pages.empty() || shelfX + w > kPageSize) {
            shelfY += shelfHeight + 1;
            shelfX = 0;
            shelfHeight = 0;
        }
        if (pages.empty() || shelfY + h > kPageSize) {
            Image image;
            image.width = kPageSize;
            image.height = kPageSize;
            image.pixels.assign(static_cast<size_t>(kPageSize) * kPageSize, 0);
            pages.push_back(std::move(image));
            textures.push_back(
                Texture::Blank(kPageSize, kPageSize, name + "#" + std::to_string(pages.size() - 1)));
            // Images, textures and dirty rectangles share one index, so all three grow together.
            dirty.push_back({});
            shelfX = 0;
            shelfY = 0;
            shelfHeight = 0;
        }
        page = static_cast<int>(pages.size()) - 1;
        rect = {shelfX, shelfY, shelfX + w, shelfY + h};
        // The extra pixel keeps an empty column between neighbouring glyphs.
        shelfX += w + 1;
        shelfHeight = std::max(shelfHeight, h);
        IntRect& d = dirty[page];
        if (d.Height() <= 0) {
            // Only rows matter to Upload, so the rectangle spans the whole page width. Rows 0 to
            // 16 joined with 17 to 33 become 0 to 33.
            d = {0, rect.top, kPageSize, rect.bottom};
        } else {
            d.top = std::min(d.top, rect.top);
            d.bottom = std::max(d.bottom, rect.bottom);
        }
        return true;
    }

    void Upload()
    {
        for (size_t p = 0; p < pages.size(); ++p) {
            IntRect& d = dirty[p];
            if (d.Height() <= 0) continue;
            Argb* pixels = nullptr;
            int pitch = 0;
            if (textures[p].Lock(&pixels, &pitch)) {
                for (int y = d.top; y < d.bottom; ++y) {
                    // The pitch is in bytes and need not equal the page's row size, so each row is
                    // copied separately.
                    std::memcpy(reinterpret_cast<char*>(pixels) + static_cast<size_t>(y) * pitch,
                                &pages[p].pixels[static_cast<size_t>(y) * kPageSize],
                                kPageSize * sizeof(Argb));
                }
                textures[p].Unlock();
            }
            d = {};
        }
    }
};

Font::Font(std::string face, int cellHeight, int cellWidth)
    : m_Face(std::move(face)), m_CellHeight(cellHeight), m_CellWidth(cellWidth),
      p_Impl(std::make_unique<Impl>())
{
}

Font::~Font() = default;

// The reference lives as long as the font, but a later Draw may add pages and move the images.
const std::vector<Image>& Font::AtlasPages() const
{
    return p_Impl->pages;
}

bool Font::HasCharacter(char32_t c) const
{
    // FreeType gives index 0 to a character the face lacks.
    return p_Impl->face && FT_Get_Char_Index(p_Impl->face, c) != 0;
}

std::unique_ptr<Font> Font::Open(std::string_view faceCp950, int cellHeight, int cellWidth,
                                 std::string& reason)
{
    if (cellHeight <= 0 || cellWidth <= 0) {
        reason = "a font needs a positive size";
        return nullptr;
    }
    FT_Face face = detail::OpenFace(faceCp950, reason);
    if (!face) return nullptr;
    std::unique_ptr<Font> font(new Font(std::string(faceCp950), cellHeight, cellWidth));
    Impl& impl = *font->p_Impl;
    // From here the font owns the face, so the early return below releases it too.
    impl.face = face;
    impl.name = "font:" + std::string(faceCp950) + ":" + std::to_string(cellHeight);

    // Size the face so that its ascent and descent fill the cell, and a full-width character
    // fills two single-byte cells.
    long units = face->ascender - face->descender;
    if (units <= 0) units = face->units_per_EM;
    // Sizes are in 1/64 pixel, since at 72 dpi a point is a pixel. For a cell 16 high, ascender
    // 900, descender -300 and 1000 units per em, this gives 1024000 / 1200 = 853, about 13.3
    // pixels.
    const long emY = static_cast<long>(cellHeight) * 64 * face->units_per_EM / units;
    const long emX = static_cast<long>(cellWidth) * 2 * 64;
    if (FT_Set_Char_Size(face, emX, emY, 72, 72) != 0) {
        reason = "the face " + std::string(faceCp950) + " cannot be sized to " + std::to_string(cellHeight) +
                 " pixels";
        return nullptr;
    }
    // Rounded to the nearest pixel: the same face gives (14400 + 600) / 1200 = 12, leaving 4 for
    // the descent.
    impl.ascent = static_cast<int>((static_cast<long>(cellHeight) * face->ascender + units / 2) / units);
    // Zero is a valid glyph index, so the slots must be filled before the first Draw.
    impl.single.fill(kUnknown);
    impl.pairs.assign(static_cast<size_t>(0xFE - 0x81 + 1) * 256, kUnknown);
    return font;
}

void Font::Draw(std::string_view text, int x, int y, const IntRect& clip, Argb colour)
{
    if (g_TextRecorder) g_TextRecorder->OnText({m_Face, m_CellHeight, std::string(text), x, y, clip, colour});
    Impl& impl = *p_Impl;

    // Walks the characters: calls `each(lead, trail, penX, penY)`; a lone lead byte at the end
    // stands for itself.
    auto walk = [&](auto&& each) {
        int penX = x;
        int penY = y;
        for (size_t i = 0; i < text.size();) {
            const auto lead = static_cast<uint8_t>(text[i]);
            if (lead == '\n') {
                penX = x;
                penY += m_CellHeight;
                ++i;
                continue;
            }
            // Other control characters take no room and get no glyph.
            if (lead < 0x20) {
                ++i;
                continue;
            }
            const bool pair = IsLeadByte(lead) && i + 1 < text.size();
            const uint8_t trail = pair ? static_cast<uint8_t>(text[i + 1]) : 0;
            each(lead, trail, pair, penX, penY);
            penX += pair ? 2 * m_CellWidth : m_CellWidth;
            i += pair ? 2 : 1;
        }
    };

    // First every missing glyph is rasterised and the changed pages uploaded once; then the
    // glyphs are drawn. A cached text allocates nothing here.
    bool added = false;
    walk([&](uint8_t lead, uint8_t trail, bool pair, int, int) {
        int32_t& slot = pair ? impl.Slot(lead, trail) : impl.single[lead];
        if (slot != kUnknown) return;
        Glyph glyph;
        // A lone lead byte names no character: it shows as the replacement character.
        const char32_t c = !pair && IsLeadByte(lead) ? 0xFFFD : Cp950CharToCodePoint(lead, trail);
        // A space, a failed render or a bitmap too big for a page still gets a glyph below, so it
        // is not tried again.
        if (c != U' ' && detail::RenderChar(impl.face, c)) {
            const FT_Bitmap& bitmap = impl.face->glyph->bitmap;
            const int w = static_cast<int>(bitmap.width);
            const int h = static_cast<int>(bitmap.rows);
            int page = -1;
            IntRect rect;
            if (w > 0 && h > 0 && impl.Place(w, h, page, rect, impl.name)) {
                Image& image = impl.pages[page];
                for (int row = 0; row < h; ++row) {
                    const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
                    Argb* dst = &image.pixels[static_cast<size_t>(rect.top + row) * kPageSize + rect.left];
                    // White with the coverage as alpha, so one glyph serves every colour: coverage
                    // 128 gives 0x80FFFFFF.
                    for (int col = 0; col < w; ++col)
                        dst[col] = src[col] ? (Argb(src[col]) << 24) | 0xFFFFFF : 0;
                }
                glyph.page = page;
                glyph.source = rect;
                glyph.left = impl.face->glyph->bitmap_left;
                // FreeType measures bitmap_top upwards from the baseline: with an ascent of 12 and
                // a top of 10, the bitmap starts 2 pixels below the cell's top.
                glyph.top = impl.ascent - impl.face->glyph->bitmap_top;
            }
        }
        slot = static_cast<int32_t>(impl.glyphs.size());
        impl.glyphs.push_back(glyph);
        ++m_Rasterised;
        added = true;
    });
    if (added) impl.Upload();

    const Transform2D saved = SpriteGetTransform();
    // Positions and clip are used untransformed; the caller's transform is put back at the end.
    SpriteSetTransform(Transform2D::Identity());
    walk([&](uint8_t lead, uint8_t trail, bool pair, int penX, int penY) {
        const Glyph& glyph = impl.glyphs[pair ? impl.Slot(lead, trail) : impl.single[lead]];
        if (glyph.page < 0) return;
        IntRect dest{penX + glyph.left, penY + glyph.top, 0, 0};
        dest.right = dest.left + glyph.source.Width();
        dest.bottom = dest.top + glyph.source.Height();
        const IntRect cut{std::max(dest.left, clip.left), std::max(dest.top, clip.top),
                          std::min(dest.right, clip.right), std::min(dest.bottom, clip.bottom)};
        if (cut.Width() <= 0 || cut.Height() <= 0) return;
        // Moves the source by as much as the clip cut away: a glyph at 10 with source left 100,
        // clipped at 13, is read from 103.
        const IntRect source{glyph.source.left + cut.left - dest.left, glyph.source.top + cut.top - dest.top,
                             glyph.source.left + cut.right - dest.left,
                             glyph.source.top + cut.bottom - dest.top};
        SpriteDraw(impl.textures[glyph.page], source, colour,
                   {static_cast<float>(cut.left), static_cast<float>(cut.top)});
    });
    SpriteSetTransform(saved);
}

} // namespace plat
