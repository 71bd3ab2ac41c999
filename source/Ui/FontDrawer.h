#pragma once
// The drawer of all game text: one outlined line, or wrapped text in a box with inline colour and
// line-break codes ("~2;", "~l;") and a typewriter reveal on the game clock. Text is CP950: a
// double-byte character is never split and counts as one character of the reveal.

#include "engine/Sprite.h"
#include "platform/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class C_FontDrawer
{
public:
    // What a font was asked for with (the first entry is the default font).
    struct FontDescription
    {
        int height = 0;
        int width = 0; // height / 2: the cell of a single-byte character
        int weight = 0;
        int mipLevels = 0;
        bool italic = false;
        int charSet = 1;
        int outputPrecision = 0;
        int quality = 0;
        int pitchAndFamily = 0;
        std::string face; // CP950
    };

    // One piece of a laid-out text box: the bytes, their colour and their cell.
    struct TextRun
    {
        std::string_view text;
        uint32_t colour = 0;
        int column = 0;
        int line = 0;
    };

    static constexpr int kDefaultHeight = 20;
    // The reveal speed before the settings file sets it.
    static constexpr int kDefaultTextSpeedLevel = 5;
    static const char* const kDefaultFace; // the Kai face, for height 20
    static const char* const kOtherFace;   // the Ming face, for every other height

    // The one font drawer, created on first use.
    static C_FontDrawer* GetInstance();

    C_FontDrawer();
    ~C_FontDrawer();
    C_FontDrawer(const C_FontDrawer&) = delete;
    C_FontDrawer& operator=(const C_FontDrawer&) = delete;

    void CreateDefaultFont();
    // 0 for height 0; the first font of that height; otherwise a new Ming font of that height.
    int GetFontIndex(int height);

    // Samples the game clock (once per frame).
    void Update();
    void SetClock(float seconds) { m_Clock = seconds; }

    // Levels 1 to 10 give 0.14 down to 0.05 seconds per character; any other level is stored and
    // leaves the speed as it is.
    void SetTextSpeed(int level);
    int GetTextSpeedLevel() const { return m_TextSpeedLevel; }
    // Set directly by the settings file.
    void SetSecondsPerCharacter(float seconds) { m_SecondsPerCharacter = seconds; }
    float GetSecondsPerCharacter() const { return m_SecondsPerCharacter; }

    // One line with a one-pixel black outline; height 0 is the default font; `count` bytes, or
    // the whole text for -1.
    void DrawString(const C_Vector2* position, int height, const std::string& text, uint32_t colour,
                    int count = -1);
    // Wrapped text in the box, revealed from `startTime` (negative: all at once). True once the
    // whole text is shown. The last argument is not used.
    bool DrawTextBox(C_Vector2 position, C_Vector2 size, int fontHeight, const std::string& text,
                     uint32_t colour, float startTime, float unused = -1);
    // The same at `secondsPerCharacter` instead of the drawer's own speed.
    bool DrawTextBoxAtSpeed(C_Vector2 position, C_Vector2 size, int fontHeight, const std::string& text,
                            uint32_t colour, float startTime, float secondsPerCharacter);

    uint32_t GetPaletteColour(int index) const { return m_Palette[index]; }
    const std::vector<FontDescription>& GetFontDescriptions() const { return m_FontDescriptions; }
    // The runs of the last text box.
    const std::vector<TextRun>& GetTextRuns() const { return m_TextRuns; }
    // Glyphs rasterised by every font so far.
    int GetRasterisedGlyphs() const;

private:
    int AddFont(int height, const char* face);
    bool LayOutAndDraw(C_Vector2 position, C_Vector2 size, int fontHeight, const std::string& text,
                       uint32_t colour, float startTime, float secondsPerCharacter);
    void DrawLine(int fontIndex, int x, int y, std::string_view text, uint32_t colour);

    int m_DefaultHeight = kDefaultHeight;
    int m_LineGap = 0;
    int m_TextSpeedLevel = kDefaultTextSpeedLevel;
    bool m_Outline = true;
    float m_Clock = 0.0f;
    float m_SecondsPerCharacter = 0.1f;
    plat::IntRect m_DrawingRect;
    std::array<uint32_t, 10> m_Palette{};
    std::vector<TextRun> m_TextRuns;
    std::vector<std::unique_ptr<plat::Font>> m_Fonts;
    std::vector<FontDescription> m_FontDescriptions;
};
