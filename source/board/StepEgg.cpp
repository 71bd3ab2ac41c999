/*
 * Plays a roll as a timed show whose total is settled before the first frame. Roll picks the
 * total, resets the clock and clears done; Update then turns game time into a step count that
 * selects pictures, opacity and the figure's height, and Draw paints that state until done is set
 * again. Steps are a tenth of a second long. g_egg points to the registered egg without owning it;
 * the board or g_ownEgg does.
 */
#include "board/StepEgg.h"

#include "board/BoardServices.h"

#include "engine/Utility.h"

#include "Ui/UiBackend.h"

#include <algorithm>
#include <cstdio>

namespace {

C_StepEgg* g_egg = nullptr;
// An egg made by GetInstance while the board had made none.
std::unique_ptr<C_StepEgg> g_ownEgg;

float Now()
{
    return static_cast<float>(C_UiBackend::Get().GetGameSeconds());
}

std::string Numbered(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

} // namespace

std::unique_ptr<C_BoardStepEgg> MakeBoardStepEgg()
{
    return std::make_unique<C_StepEgg>();
}

C_StepEgg* C_StepEgg::GetInstance()
{
    // The constructor enters the new egg in g_egg, so the return below is not null.
    if (!g_egg) g_ownEgg = std::make_unique<C_StepEgg>();
    return g_egg;
}

C_StepEgg* C_StepEgg::PeekInstance()
{
    return g_egg;
}

C_StepEgg::C_StepEgg()
{
    // The first living egg keeps the place. A later one leaves the pointer alone, here and in its
    // destructor.
    if (!g_egg) g_egg = this;
    Init();
}

C_StepEgg::~C_StepEgg()
{
    ReleaseSprites();
    if (g_egg == this) g_egg = nullptr;
}

void C_StepEgg::Init()
{
    C_UiBackend& ui = C_UiBackend::Get();
    p_Digits = ui.MakePicture("gamesmalldoll/stepnum-10-10-1.tga");
    p_EggTop = ui.MakePicture("egg/egg_top_0000.tga");
    hatchAnimations.clear();
    shakePictures.clear();
    crackPictures.clear();
    for (int n = 1; n <= 4; ++n)
        hatchAnimations.push_back(ui.MakeTemplateSprite(Numbered("EGG_%04d.txt", n)));
    for (int k = 0; k < 4; ++k) shakePictures.push_back(ui.MakePicture(Numbered("egg/egg_1_%04d.tga", k)));
    for (int k = 0; k < 8; ++k) crackPictures.push_back(ui.MakePicture(Numbered("egg/egg_2_%04d.tga", k)));
    topX = 310, topY = 100;
    shakeX = 310, shakeY = 260;
    crackX = 234, crackY = 277;
    figureX = 325, figureY = 380;
    stepLength = 0.1f;
    scaleX = scaleY = 2;
    dice.fill(0);
    total = 0;
    // Counts as finished until Roll is called, so Update and Draw return at once.
    done = 1;
    hatched = 0;
    C_BoardServices::Get().LoadSound("8009.wav");
}

void C_StepEgg::ReleaseSprites()
{
    p_Digits.reset();
    p_EggTop.reset();
    hatchAnimations.clear();
    shakePictures.clear();
    crackPictures.clear();
}

uint32_t C_StepEgg::Roll(uint32_t n, uint32_t fixed)
{
    // The dice list and the hatch animations have one entry for each of 1 to 4 dice.
    n = std::clamp<uint32_t>(n, 1, kMaxDice);
    startTime = lastStepTime = Now();
    done = 0;
    scaleX = scaleY = 2;
    total = 0;
    step = 0;
    alpha = 0;
    shakeFrame = crackFrame = 0;
    // A fixed total throws no dice and leaves the list from the earlier roll. Otherwise the first
    // n entries are new: 3 and 5 give 8.
    if (fixed != 0) {
        total = fixed;
    } else {
        for (uint32_t i = 0; i < n; ++i) {
            dice[i] = static_cast<uint32_t>(RandomInt(1, 6));
            total += dice[i];
        }
    }
    figureX = 325;
    figureY = 380;
    hatched = 0;
    // Two dice give index 1, which is EGG_0002.txt.
    hatchIndex = n - 1;
    C_UiBackend::Get().PlaySound("8009.wav");
    return total;
}

void C_StepEgg::Update()
{
    if (done) return;
    frameTime = Now();
    const float elapsed = frameTime - startTime;
    // One update adds at most one step, and the excess of a long frame is dropped. The step count
    // can thus lag behind elapsed, which is why values computed from elapsed are clamped.
    if (frameTime - lastStepTime > stepLength) {
        lastStepTime = frameTime;
        ++step;
    }
    if (hatched) {
        if (step <= 15) {
            // Rises from 1.0 to 1.5 seconds: at 1.25 rise is 0.5 and figureY is 275.
            const double rise = std::clamp((elapsed - 10 * stepLength) / (5 * stepLength), 0.0f, 1.0f);
            figureY = 380 - 210 * rise;
        } else {
            figureY = 170;
        }
    }
    if (step == 0) {
        alpha = static_cast<uint32_t>(std::clamp(elapsed / stepLength * 255.0f, 0.0f, 255.0f));
        shakeFrame = crackFrame = 0;
    } else if (step <= 4) {
        alpha = 255;
        shakeFrame = step - 1;
        crackFrame = 0;
    } else if (step <= 12) {
        // Steps 5 to 12 show crack pictures 0 to 7. Steps 13 to 19 match no branch, so the last
        // picture stays at full opacity.
        shakeFrame = 0;
        crackFrame = step - 5;
        if (step >= 10) hatched = 1;
    } else if (step >= 20 && step <= 24) {
        // At 2.25 seconds this gives 127. If step 20 comes late, at 2.6 seconds, it gives -51 and
        // the show ends at once.
        const int a = static_cast<int>(255.0f - (elapsed - 20 * stepLength) / (5 * stepLength) * 255.0f);
        if (a < 0) {
            alpha = 0;
            done = 1;
        } else {
            alpha = static_cast<uint32_t>(std::min(a, 255));
        }
    } else if (step >= 25) {
        alpha = 0;
        done = 1;
    }
    if (hatched && hatchIndex < hatchAnimations.size()) hatchAnimations[hatchIndex]->Advance();
}

void C_StepEgg::Draw()
{
    if (done) return;
    // Opacity goes in the top byte over white, so the pictures keep their own colours while
    // fading.
    const uint32_t colour = (alpha & 0xFFu) << 24 | 0x00FFFFFFu;
    if (p_EggTop) p_EggTop->Render(topX, topY, 1, 1, colour);
    if (shakeFrame < shakePictures.size()) shakePictures[shakeFrame]->Render(shakeX, shakeY, 1, 1, colour);
    if (step >= 5 && crackFrame < crackPictures.size())
        crackPictures[crackFrame]->Render(crackX, crackY, 1, 1, colour);
    if (hatched && hatchIndex < hatchAnimations.size())
        hatchAnimations[hatchIndex]->DrawEx(figureX - (scaleX - 1) * 64, figureY - (scaleY - 1) * 64, scaleX,
                                            scaleY, colour);
    if (step >= 15) DrawNumber(colour);
}

void C_StepEgg::DrawNumber(uint32_t colour)
{
    if (!p_Digits) return;
    // A fixed total of 150 is drawn as 99, though Roll returned 150. A total of 12 uses frames 1
    // and 2; a single digit sits midway between the two places, at 355.
    const uint32_t shown = std::min(total, kMaxShownTotal);
    if (shown >= 10) {
        p_Digits->SetFrame(static_cast<int>(shown / 10));
        p_Digits->Render(321, 185, 1, 1, colour);
        p_Digits->SetFrame(static_cast<int>(shown % 10));
        p_Digits->Render(389, 185, 1, 1, colour);
    } else {
        p_Digits->SetFrame(static_cast<int>(shown));
        p_Digits->Render(355, 185, 1, 1, colour);
    }
}
