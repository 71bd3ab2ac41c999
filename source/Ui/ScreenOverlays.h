#pragma once
// The screen-wide objects that exist once for the run: the drifting pattern background, the white
// fade, the tooltip (with the confirmation board and the drawn cursor of their own files). The
// overlays step them every frame; each screen draws the ones it shows.
#include "SharedInstance.h"
#include "UiBackend.h"
#include "engine/GameObject2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class C_YesNoBoard;
class C_MouseCursor;

class C_PatternBackground : public C_SharedInstance<C_PatternBackground>
{
public:
    ~C_PatternBackground();

    void SetVisible(bool flag) { visible = flag ? 1 : 0; }
    bool IsVisible() const { return visible != 0; }
    // (a << 24) | (r << 16) | (g << 8) | b from the low bytes of the four values.
    void SetBackColor(int a, int r, int g, int b);
    void SetTileColor(int a, int r, int g, int b);
    uint32_t GetBackColor() const { return backColour; }
    uint32_t GetTileColor() const { return tileColour; }

    void Update();
    void Draw();

    const std::vector<C_Vector2>& GetAnchors() const { return anchors; }
    std::vector<C_Vector2>& Anchors() { return anchors; }

private:
    friend class C_SharedInstance<C_PatternBackground>;
    C_PatternBackground();

    uint8_t visible = 0;
    float now = 0.0f;
    float period = 0.1f;
    float lastStep = 0.0f;
    uint32_t backColour = 0xFFB6E3AC;
    uint32_t tileColour = 0xFFB6E3AC;
    std::unique_ptr<C_UiTemplateSprite> backSheet;
    std::unique_ptr<C_UiTemplateSprite> tileSheet;
    std::vector<C_Vector2> anchors;
};

class C_FadeOverlay : public C_SharedInstance<C_FadeOverlay>
{
public:
    ~C_FadeOverlay();

    // A one-second fade of white: to opaque (0 to 255) or back to clear (255 to 0).
    void Start(bool toOpaque);
    bool IsDone() const { return alpha == toAlpha; }
    bool IsActive() const { return active != 0; }
    int GetAlpha() const { return alpha; }
    uint32_t GetColour() const { return colour; }

    void Update();
    void Draw();

private:
    friend class C_SharedInstance<C_FadeOverlay>;
    C_FadeOverlay();

    uint8_t active = 0;
    float now = 0.0f;
    float startTime = 0.0f;
    float length = 1.0f;
    int32_t red = 255;
    int32_t green = 255;
    int32_t blue = 255;
    int32_t alpha = 0;
    int32_t toAlpha = 0;
    int32_t fromAlpha = 0;
    uint32_t colour = 0x00FFFFFF;
    std::unique_ptr<C_UiTemplateSprite> sheet;
    C_Vector2 position{0, 0};
    C_Vector2 size{800, 600};
};

class C_Tooltip : public C_SharedInstance<C_Tooltip>
{
public:
    ~C_Tooltip();

    // Mode 1 is a 100 x 30 box, mode 2 a 120 x 30 one; the box sits 44 pixels right of the point.
    void Show(const C_Vector2& point, const std::string& value, int boxMode);
    // Hiding also empties the text.
    void SetVisible(bool flag);
    bool IsVisible() const { return visible != 0; }
    const C_Vector2& GetPosition() const { return position; }
    const std::string& GetText() const { return text; }

    void Draw();

private:
    friend class C_SharedInstance<C_Tooltip>;
    C_Tooltip();

    uint8_t visible = 0;
    int32_t mode = 1;
    std::string text;
    C_Vector2 position{0, 0};
    C_Vector2 size{100, 30};
    uint32_t colour = 0x80000000;
    std::unique_ptr<C_UiTemplateSprite> sheet;
};

class C_ScreenOverlays : public C_SharedInstance<C_ScreenOverlays>
{
public:
    C_ScreenOverlays();
    ~C_ScreenOverlays();

    // Every frame: background, board, fade, cursor.
    void Update();
    // Deletes the five objects (also done by the destructor).
    void Release();

    C_PatternBackground* GetBackground() const { return background; }
    C_FadeOverlay* GetFade() const { return fade; }
    C_YesNoBoard* GetBoard() const { return board; }
    C_MouseCursor* GetCursor() const { return cursor; }

private:
    C_PatternBackground* background = nullptr;
    C_FadeOverlay* fade = nullptr;
    C_YesNoBoard* board = nullptr;
    C_Tooltip* tooltip = nullptr;
    C_MouseCursor* cursor = nullptr;
};
