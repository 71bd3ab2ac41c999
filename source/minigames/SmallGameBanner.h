#pragma once
// The short opening show every mini-game plays between its instructions and its play: two
// coloured bars over the top and bottom thirds of the layout, a title that slides in from the
// right, holds, then zooms up and fades while the bars move apart, all within 2.8 s.
#include <cstdint>
#include <memory>

class C_SmallGameSprite;

class C_SmallGameBanner
{
public:
    struct Point
    {
        double x = 0;
        double y = 0;
    };

    C_SmallGameBanner();
    ~C_SmallGameBanner();
    C_SmallGameBanner(const C_SmallGameBanner&) = delete;
    C_SmallGameBanner& operator=(const C_SmallGameBanner&) = delete;

    void Load();
    // rect: left, top, right, bottom.
    void SetLayout(const int32_t* rect);
    void Start();
    void Update();
    void Render();

    bool IsRunning() const { return running != 0; }
    const Point& GetBarPosition(int bar) const { return bar == 1 ? bar1Position : bar2Position; }
    const Point& GetBarScale(int bar) const { return bar == 1 ? bar1Scale : bar2Scale; }
    const Point& GetTitlePosition() const { return titlePosition; }
    const Point& GetTitleScale() const { return titleScale; }
    int32_t GetTitleAlpha() const { return titleAlpha; }

    // The bars' colour, shared with the games' dimmer: alpha 0x80 over a deep pink.
    static constexpr uint32_t kColour = 0x80ED125A;

private:
    uint8_t flyOutSoundPlayed = 0;
    std::unique_ptr<C_SmallGameSprite> bar1;
    std::unique_ptr<C_SmallGameSprite> bar2;
    std::unique_ptr<C_SmallGameSprite> title;
    Point bar1Position, bar2Position;
    Point bar1Base, bar2Base;
    Point titlePosition, titleBase;
    Point bar1Scale, bar2Scale, titleScale;
    float now = 0;
    float startTime = 0;
    int32_t titleAlpha = 255;
    int32_t layout[4] = {0, 0, 0, 0};
    uint8_t running = 0;
    uint32_t barColour = kColour;
};
