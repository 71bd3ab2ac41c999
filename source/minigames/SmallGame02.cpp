/*
 * Sets up a game of finding items in a picture on top of the shared picture logic. One random
 * picture number selects the background, the hint, the item sprites and the region map, so these
 * files have to agree with each other. During play the finds fly to their slots first, then the
 * base handles the clicks, whose result can end play early.
 */
#include "minigames/SmallGame02.h"

#include "minigames/SmallGameBackend.h"

#include "engine/Utility.h"

#include <cmath>
#include <numbers>

namespace {
C_SmallGame::Setup Game02Setup()
{
    C_SmallGame::Setup s;
    s.number = 2;
    s.playTime = 51;
    s.playMusic = "2002.mp3";
    s.ownSounds = {"6011.wav", "6012.wav"};
    return s;
}

C_SmallGamePicture::Rules Game02Rules()
{
    C_SmallGamePicture::Rules r;
    r.clickState = kInputPressed;
    r.area[0] = 22;
    r.area[1] = 22;
    r.area[2] = 777;
    r.area[3] = 539;
    r.mapLeft = 0;
    r.regions = C_SmallGame02::kItems;
    r.points = 10;
    return r;
}
} // namespace

C_SmallGame02::C_SmallGame02() : C_SmallGamePicture(Game02Setup(), Game02Rules())
{
    Load();
}

C_SmallGame02::~C_SmallGame02() = default;

void C_SmallGame02::Load()
{
    LoadFirst();
    picture = RandomInt(1, kPictures);
    const std::string n = std::to_string(picture);
    pictureSprite = Sprite("G_2_BG_" + n + ".txt");
    hint = Sprite("G_2_009.txt");
    // Pictures are numbered from 1, animations from 0.
    hint->SetAnimation(unsigned(picture - 1));
    itemSprites.reserve(kItems);
    for (int k = 1; k <= kItems; ++k)
        itemSprites.push_back(Sprite("G_2_BG_" + n + "_ITEM_" + std::to_string(k) + ".txt"));
    LoadRegionMap("images/game02/BG_" + n + "_DATA.pcx");
    LoadPlaySprites();
    LoadLast();
}

// Regions count from 1: region 1 lands at x 53, region 5 at 253 and region 6 at 506.
C_Vector2 C_SmallGame02::SlotOf(int r)
{
    // Two groups of five, leaving the middle of the row for the score.
    return {r < 6 ? 50.0 * r + 3 : 50.0 * r + 206, 550};
}

void C_SmallGame02::UpdateFinds()
{
    for (Find& f : finds) {
        if (!f.flying) continue;
        const float d = now - f.time;
        const C_Vector2 slot = SlotOf(f.region);
        // The flight takes half a second and slows towards the slot, since the sine rises from 0
        // to 1: at 0.25 s about 71% of the way is done. The last step sets the slot exactly.
        if (d >= 0.5f) {
            f.flying = 0;
            f.position = slot;
        } else {
            const double s = std::sin(std::numbers::pi * d);
            f.position.x = f.startPosition.x + (slot.x - f.startPosition.x) * s;
            f.position.y = f.startPosition.y + (slot.y - f.startPosition.y) * s;
        }
    }
}

bool C_SmallGame02::UpdatePlay()
{
    UpdateFinds();
    return UpdateClicks();
}

void C_SmallGame02::DrawBackground()
{
    pictureSprite->Draw(0, 0);
}

void C_SmallGame02::DrawInstructionsExtra()
{
    hint->Draw(85, 173);
}

void C_SmallGame02::RenderPlay()
{
    pictureSprite->Draw(0, 0);
    topFrame->Draw(334, 0);
    bottomFrame->Draw(331, 503);
    // The item is drawn where it has flown to, while the found sign stays at its starting point.
    for (const Find& f : finds) {
        itemSprites[size_t(f.region - 1)]->Draw(f.position.x, f.position.y);
        foundSign->Draw(f.startPosition.x, f.startPosition.y);
    }
    DrawMissSign();
    DrawTimeLeft(350, 390);
    DrawScore();
    DrawCursor(25);
}
