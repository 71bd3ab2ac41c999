#pragma once
// What the two picture games share (find the items, spot the differences): a cursor that follows
// the mouse and freezes for 1 s after a click on nothing, the fading miss sign, the regions of a
// hit map under the clicks, the list of finds and the early end 2 s after the last find.
#include "minigames/SmallGame.h"

#include "Ui/HitMap.h"
#include "engine/GameObject2D.h"
#include "engine/InputState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class C_SmallGamePicture : public C_SmallGame
{
public:
    struct Find
    {
        int32_t region = 0;
        float time = 0;
        uint8_t flying = 0;
        C_Vector2 position;
        C_Vector2 startPosition;
    };

    // Seeds the random generator again, then starts as every game does.
    void Start() override;

    const std::vector<Find>& GetFinds() const { return finds; }
    bool IsCursorFree() const { return cursorFree != 0; }
    int32_t GetMissAlpha() const { return missAlpha; }
    int GetPicture() const { return picture; }

    struct Rules
    {
        // The click is taken on this input state of mouse button 0.
        int clickState = kInputPressed;
        // Where a click counts: left, top, right, bottom, bounds included.
        int area[4] = {0, 0, 0, 0};
        // The hit map's left edge on the screen.
        int mapLeft = 0;
        // Regions 1 to this are the things to find; any other value under a click is nothing.
        int regions = 0;
        int points = 0;
    };

protected:
    C_SmallGamePicture(const Setup& setup, const Rules& rules);

    // Loads the region map "images/gameNN/BG_n_DATA.pcx"; a missing or damaged one is fatal.
    void LoadRegionMap(const std::string& path);
    // The cursor, its signs, the play-screen frames and the digits of game `n`.
    void LoadPlaySprites();

    void OnFrame() override;
    // The frozen cursor or a click, then the early end.
    bool UpdateClicks();
    void OnClick();
    void DrawMissSign();
    void DrawTimeLeft(double xTens, double xUnits);
    void DrawScore();
    void DrawCursor(double offset);

    Rules rules;
    int picture = 0;
    float cursorX = 0;
    float cursorY = 0;
    uint8_t cursorFree = 1;
    float allFoundTime = 0;
    float missTime = 0;
    C_Vector2 missPosition;
    int32_t missAlpha = 0;
    std::vector<Find> finds;
    C_HitMap regionMap;
    std::unique_ptr<C_SmallGameSprite> cursor;
    std::unique_ptr<C_SmallGameSprite> foundSign;
    std::unique_ptr<C_SmallGameSprite> missSign;
    std::unique_ptr<C_SmallGameSprite> bottomFrame;
    std::unique_ptr<C_SmallGameSprite> scoreDigits;
    std::unique_ptr<C_SmallGameSprite> topFrame;
    std::unique_ptr<C_SmallGameSprite> timeDigits;
};
