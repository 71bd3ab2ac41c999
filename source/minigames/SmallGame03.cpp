/*
 * Slides the two halves of a picture pair together, then leaves the clicking to the base class's
 * UpdateClicks. Load fixes one picture number for both sprites and the region map; OnBannerFrame
 * moves the halves in and OnPlayStart sets their final places. Both drawing methods read those
 * same two positions, and RenderPlay marks the entries of finds.
 */
#include "minigames/SmallGame03.h"

#include "minigames/SmallGameBackend.h"

#include "engine/Utility.h"

#include <cmath>
#include <numbers>

namespace {
C_SmallGame::Setup Game03Setup()
{
    C_SmallGame::Setup s;
    s.number = 3;
    s.playTime = 51;
    s.playMusic = "2002.mp3";
    s.ownSounds = {"6011.wav", "6012.wav"};
    return s;
}

C_SmallGamePicture::Rules Game03Rules()
{
    C_SmallGamePicture::Rules r;
    r.clickState = kInputReleased;
    r.area[0] = 420;
    r.area[1] = 20;
    r.area[2] = 780;
    r.area[3] = 540;
    r.mapLeft = 400; // the map covers the right picture only
    r.regions = C_SmallGame03::kDifferences;
    r.points = 20;
    return r;
}
} // namespace

C_SmallGame03::C_SmallGame03() : C_SmallGamePicture(Game03Setup(), Game03Rules())
{
    Load();
}

C_SmallGame03::~C_SmallGame03() = default;

void C_SmallGame03::Load()
{
    LoadFirst();
    picture = RandomInt(1, kPictures);
    const std::string n = std::to_string(picture);
    left = Sprite("G_3_BG_1_" + n + ".txt");
    right = Sprite("G_3_BG_2_" + n + ".txt");
    // The map must carry the same number as the two sprites, or clicks would be matched against
    // another picture's regions.
    LoadRegionMap("images/game03/BG_" + n + "_DATA.pcx");
    LoadPlaySprites();
    foundIcon = Sprite("G_3_009.txt");
    leftPosition = {-400, 0};
    rightPosition = {800, 0};
    LoadLast();
}

void C_SmallGame03::OnBannerFrame()
{
    const float e = Elapsed();
    if (e >= setup.slideTime) {
        // A quarter sine wave, fast at first and slowing to a stop: one second after slideTime the
        // sine is 1, which puts left at 0 and right at 400.
        const double s = std::sin((e - setup.slideTime) * (std::numbers::pi / 2));
        leftPosition.x = 400 * s - 400;
        rightPosition.x = 800 - 400 * s;
    }
}

void C_SmallGame03::OnPlayStart()
{
    // The last banner frame need not fall exactly on the end of the slide, so the final places are
    // set outright.
    leftPosition.x = 0;
    rightPosition.x = 400;
}

bool C_SmallGame03::UpdatePlay()
{
    foundIcon->Advance();
    return UpdateClicks();
}

void C_SmallGame03::DrawBackground()
{
    if (phase == kInstructions) return; // the instructions stand on their own
    left->Draw(leftPosition.x, leftPosition.y);
    right->Draw(rightPosition.x, rightPosition.y);
}

void C_SmallGame03::RenderPlay()
{
    left->Draw(leftPosition.x, leftPosition.y);
    right->Draw(rightPosition.x, rightPosition.y);
    topFrame->Draw(345, 0);
    bottomFrame->Draw(331, 503);
    for (size_t i = 0; i < finds.size(); ++i) {
        foundSign->Draw(finds[i].startPosition.x, finds[i].startPosition.y);
        foundIcon->Draw(44 + 32.0 * double(i), 553);
    }
    DrawMissSign();
    DrawTimeLeft(360, 400);
    DrawScore();
    DrawCursor(6);
}
