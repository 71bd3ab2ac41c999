#pragma once
// A general window: a background, a nine-cell frame, a title picture above it, three icons and a
// text; the mouse moves it by its top row and resizes it by the other edges and corners unless it
// is fixed. The dialogue window builds on it with all of its decoration switched off.
#include "UiBackend.h"

#include <cstdint>
#include <memory>
#include <string>

class C_BasicDig
{
public:
    C_BasicDig();
    virtual ~C_BasicDig();
    C_BasicDig(const C_BasicDig&) = delete;
    C_BasicDig& operator=(const C_BasicDig&) = delete;

    virtual void Update();
    virtual void Draw();

    void Init(double left, double top, int w, int h, bool background, bool frame, bool title, bool icons,
              const std::string& imageFolder);
    // The part of the window under (mx, my): 3 x row + column, -1 when on no cell.
    int HitZone(int mx, int my) const;

    bool IsActive() const { return active != 0; }
    double GetX() const { return x; }
    double GetY() const { return y; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    int GetZone() const { return zone; }

protected:
    void LoadImages();
    void TrackDrag();
    void UpdateDrag();
    // The shown parts and the text, as the base window lays them out.
    void DrawParts();

    enum Picture
    {
        kWhitePixel = 0,
        kFrame = 1,
        kTitle = 2,
        kIcons = 3,
    };

    int32_t frameAlpha = 255;
    int32_t titleAlpha = 255;
    int32_t backA = 255, backR = 255, backG = 255, backB = 255;
    int32_t leftButton = 1;
    int32_t rightButton = 1;
    uint8_t fixed = 0;
    uint8_t active = 0;
    uint8_t showBackground = 0, showFrame = 0, showTitle = 0, showIcons = 0;
    float textStart = -1.0f;
    std::string folder;
    int32_t width = 0, height = 0;
    int32_t iconWidth = 0, iconHeight = 0, titleWidth = 0, titleHeight = 0;
    int32_t pixelWidth = 0, pixelHeight = 0, cellWidth = 0, cellHeight = 0;
    int32_t mouseX = 0, mouseY = 0;
    double x = 0.0, y = 0.0;
    int32_t zone = -1;
    std::unique_ptr<C_UiPicture> sprites[4];
    uint32_t backColour = 0xFFFFFFFF;
    int32_t lastMouseX = 0, lastMouseY = 0, dx = 0, dy = 0;
    std::string text;
};
