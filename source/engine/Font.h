#pragma once
// The console's small bitmap font: the printable ASCII characters of one face rasterised once
// into a glyph atlas, strings drawn as one sprite per glyph. Every C_Font is listed so that the
// view can release and restore their device objects around a device reset.

#include "platform/Render.h"
#include "platform/Text.h"

#include <cstdint>
#include <string>
#include <vector>

class C_GlyphFont
{
public:
    static constexpr uint32_t kBold = 1;
    static constexpr uint32_t kItalic = 2;
    static constexpr uint32_t kDepthTest = 4;
    // Draw flags.
    static constexpr uint32_t kCentred = 1;
    static constexpr uint32_t kFiltered = 4;

    // `height` in points (72 to the inch of a 96-pixels-per-inch screen).
    C_GlyphFont(const char* face, uint32_t height, uint32_t flags);
    ~C_GlyphFont();
    C_GlyphFont(const C_GlyphFont&) = delete;
    C_GlyphFont& operator=(const C_GlyphFont&) = delete;

    // Rasterises the atlas; 0 on success, a failure code otherwise (then see LastReason).
    int BuildAtlas();
    int CreateBuffers();
    void ReleaseBuffers();
    void ReleaseAtlas();

    // Widest line and number of lines times the space's height, in pixels. Fails for null.
    int GetTextExtent(const char* text, int* width, int* height) const;
    // Fails when there is no atlas.
    int Draw(float x, float y, uint32_t colour, const char* text, float scaleX, float scaleY,
             uint32_t drawFlags);

    uint32_t GetAtlasSize() const { return m_AtlasWidth; }
    const std::string& LastReason() const { return m_LastReason; }

private:
    char m_Face[80] = {};
    uint32_t m_Height = 0;
    bool m_HasDevice = false;
    plat::Texture m_Atlas;
    bool m_BuffersReady = false;
    uint32_t m_AtlasWidth = 0;
    uint32_t m_AtlasHeight = 0;
    float m_TextScale = 1.0f;
    float m_TexCoords[96][4] = {};
    plat::IntRect m_Cells[96] = {};
    std::string m_LastReason;
};

class C_Font
{
public:
    C_Font(const std::string& face, int height);
    ~C_Font();
    C_Font(const C_Font&) = delete;
    C_Font& operator=(const C_Font&) = delete;

    void Render(const std::string& text, double x, double y, uint32_t colour, double scaleX, double scaleY,
                uint32_t drawFlags);
    int GetLineHeight() const { return static_cast<int>(m_Height * 1.5); }
    const C_GlyphFont& GetGlyphFont() const { return *p_GlyphFont; }

    // Around a device reset (the view calls both).
    static void ReleaseAllDeviceFonts();
    static void RestoreAllDeviceFonts();

private:
    C_GlyphFont* p_GlyphFont = nullptr;
    int m_Height = 0;
    std::string m_Face;

    static std::vector<C_Font*> s_Fonts;
};
