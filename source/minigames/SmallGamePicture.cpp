/*
 * Runs the play of a find-the-items picture game. OnFrame copies the mouse into the cursor, and
 * UpdateClicks passes a click to OnClick, which looks the point up in the region map and either
 * records a find or starts a one-second freeze for a miss. The cursorFree flag ties these
 * together: while it is 0 the cursor is held, clicks are ignored and the miss sign is drawn.
 */
#include "minigames/SmallGamePicture.h"

#include "minigames/SmallGameBackend.h"

#include "engine/Console.h"

#include <cmath>
#include <numbers>

C_SmallGamePicture::C_SmallGamePicture(const Setup& s, const Rules& r) : C_SmallGame(s), rules(r) {}

void C_SmallGamePicture::Start()
{
    // Seeding comes first, so random numbers drawn during the base class's start use the new seed.
    Seed();
    C_SmallGame::Start();
}

void C_SmallGamePicture::LoadRegionMap(const std::string& path)
{
    // Without its map the game still plays: every point reads 0, so every click is a miss.
    if (!regionMap.Load(path))
        if (C_Console* console = C_Console::GetInstance())
            *console << "C_SmallGamePicture::LoadRegionMap(): no hit map " << path << " in chkhit.dat"
                     << C_Console::endl;
    // A region is recorded at most once, so this room is enough for a whole game.
    finds.reserve(size_t(rules.regions));
}

void C_SmallGamePicture::LoadPlaySprites()
{
    const std::string g = "G_" + std::to_string(setup.number) + "_";
    cursor = Sprite(g + "002.txt");
    foundSign = Sprite(g + "003.txt");
    missSign = Sprite(g + "004.txt");
    bottomFrame = Sprite(g + "005.txt");
    scoreDigits = Sprite(g + "006.txt");
    topFrame = Sprite(g + "007.txt");
    timeDigits = Sprite(g + "008.txt");
}

void C_SmallGamePicture::OnFrame()
{
    if (!cursorFree) return;
    C_SmallGameBackend& b = Backend();
    cursorX = float(b.GetMouseX());
    cursorY = float(b.GetMouseY());
}

bool C_SmallGamePicture::UpdateClicks()
{
    C_SmallGameBackend& b = Backend();
    if (!cursorFree) {
        // The pointer stays where the miss was until the freeze is over.
        b.SetMousePosition(int(cursorX), int(cursorY));
        const float m = now - missTime;
        if (m < 1.0f) {
            // The sign stays opaque for half a second, then fades along a quarter sine: m = 0.75
            // gives 74. Keeping m below 1 keeps the alpha from going negative.
            if (m >= 0.5f) missAlpha = int(255 - std::sin((m - 0.5f) * std::numbers::pi) * 255);
        } else {
            cursorFree = 1;
            cursor->SetAnimation(0);
        }
    } else if (b.GetMouseButtonState(0) == rules.clickState) {
        OnClick();
    }
    // The two seconds after the last find leave time to show it before play ends.
    return score == rules.regions * rules.points && now - allFoundTime >= 2.0f;
}

void C_SmallGamePicture::OnClick()
{
    const float x = cursorX;
    const float y = cursorY;
    if (x < float(rules.area[0]) || x > float(rules.area[2]) || y < float(rules.area[1]) ||
        y > float(rules.area[3]))
        return;
    // Only x is shifted into the map: with mapLeft 100, a click at x 350 reads column 250.
    int r = regionMap.GetRegion(int(x - float(rules.mapLeft)), int(y));
    // Only the painted regions count; a stray value in a map is nothing, not an item.
    if (r > rules.regions) r = 0;
    C_SmallGameBackend& b = Backend();
    if (r == 0) {
        b.PlaySound("6012.wav");
        cursor->SetAnimation(1);
        cursorFree = 0;
        missTime = now;
        missAlpha = 255;
        missPosition = {x - 35.0, y - 35.0};
        return;
    }
    // Clicking an item already found neither scores nor counts as a miss.
    for (const Find& f : finds)
        if (f.region == r) return;
    b.PlaySound("6011.wav");
    Find f;
    f.region = r;
    f.time = now;
    f.flying = 1;
    f.position = f.startPosition = {x - 35.0, y - 35.0};
    finds.push_back(f);
    score += rules.points;
    // Repeats have returned above, so the total is reached once and this time is not overwritten.
    if (score == rules.regions * rules.points) allFoundTime = now;
}

void C_SmallGamePicture::DrawMissSign()
{
    if (cursorFree) return;
    missSign->DrawEx(missPosition.x, missPosition.y, 0, 0, 0, 1, 1, uint32_t(missAlpha) << 24 | 0x00FFFFFF);
}

void C_SmallGamePicture::DrawTimeLeft(double xTens, double xUnits)
{
    // The cast drops the fraction, so 12.9 seconds left shows as 12 and the last second shows 0.
    DrawTimeDigits(*timeDigits, int(setup.playTime - Elapsed()), xTens, xUnits, 15);
}

void C_SmallGamePicture::DrawScore()
{
    DrawScoreDigits(*scoreDigits, score, {350, 380, 410}, 545);
}

void C_SmallGamePicture::DrawCursor(double offset)
{
    cursor->Draw(cursorX - offset, cursorY - offset);
}
