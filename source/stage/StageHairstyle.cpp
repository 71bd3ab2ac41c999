/*
 * Plays a timed slide of one hair picture on a panel. Start picks the pictures for the current
 * slot, puts the panel at the right edge and notes the time; Update then derives the panel's
 * position from the seconds elapsed, not from a frame count. Update returns 0 throughout, so the
 * end is told only by IsDone. The hair is drawn relative to the panel and needs no motion of its
 * own.
 */
#include "stage/StageHairstyle.h"

#include "engine/Timer.h"
#include "stage/StageScreenKit.h"
#include "world/GameWorld.h"

#include <cmath>
#include <cstdio>

using namespace stagescreen;

namespace {

constexpr float kPi = 3.14159265358979f; // the slides run on single precision

struct Look
{
    const char* panel;
    int hair;    // the hair picture's number (for a human: added to the first look)
    double x, y; // the hair from the panel
};
constexpr Look kPanel0{"SCN_SE_0019.txt", 0, 62, -75};
constexpr Look kPanel1{"SCN_SE_0020.txt", 20, 105, -45};
// Computer profiles 1-4.
constexpr Look kComputers[4] = {{"SCN_SE_0020.txt", 30, 105, -45},
                                {"SCN_SE_0020.txt", 31, 105, -45},
                                {"SCN_SE_0019.txt", 10, 62, -75},
                                {"SCN_SE_0019.txt", 11, 62, -75}};

} // namespace

C_StageHairstyle::C_StageHairstyle() : p_Background(Ui().MakeTemplateSprite("SCN_SE_0018.txt"))
{
    LoadSound(kSound);
}

C_StageHairstyle::~C_StageHairstyle() = default;

void C_StageHairstyle::Start()
{
    done = false;
    const C_GameWorld* world = World();
    const int slot = world ? world->currentSlot : 0;
    const int profile = AiProfile(slot);
    const C_Character* member = world ? world->GetPartyMember(slot) : nullptr;
    Look look;
    int hair = 0;
    // Profiles count from 1 and the table from 0. A computer's hair number is taken as it stands,
    // without the member's looks.
    if (profile >= 1 && profile <= 4) {
        look = kComputers[profile - 1];
        hair = look.hair;
    } else {
        // A human (and, should one ever come, a profile of no table row) shows its own first look.
        look = member && member->kind != 0 ? kPanel1 : kPanel0;
        // For a member of nonzero kind whose first look is 3 this gives 20 + 3 = 23, and so the
        // key "SCN_SE_HAIR_0023.txt". Without a member the base number is used.
        hair = look.hair + (member ? member->looks[0] : 0);
    }
    char key[40];
    std::snprintf(key, sizeof key, "SCN_SE_HAIR_%04d.txt", hair);
    panelKey = look.panel;
    hairKey = key;
    hairX = look.x;
    hairY = look.y;
    // The reset frees the old sprite before the new one is made, so the two never exist together.
    p_Panel.reset();
    p_Panel = Ui().MakeTemplateSprite(panelKey);
    p_Hair.reset();
    p_Hair = Ui().MakeTemplateSprite(hairKey);
    panelX = 800;
    panelY = 44;
    Play(kSound);
    // Done after the sprites are made and just before the start time is read, so that the time
    // spent making them doesn't shorten the wait.
    if (C_Timer* timer = C_Timer::Get()) timer->Update();
    startTime = Now();
}

int C_StageHairstyle::Update()
{
    if (done) return 0;
    now = Now();
    const float e = now - startTime;
    if (e >= 4.0f) {
        done = true;
    } else if (e >= 3.5f) {
        // Over half a second the sine rises from 0 to 1, so each slide starts fast and slows down.
        // The way in runs from 800 to 144, at e = 1.25 about 336; the way out runs from 144 to
        // -512. Between the slides no branch applies and the panel keeps its last position.
        panelX = 144 - 656 * std::sin(static_cast<double>((e - 3.5f) * kPi));
    } else if (e >= 1.0f && e < 1.5f) {
        panelX = 800 - 656 * std::sin(static_cast<double>((e - 1.0f) * kPi));
    }
    return 0;
}

void C_StageHairstyle::Draw()
{
    p_Background->Draw(backgroundX, backgroundY);
    // The panel and hair exist only after Start, so an earlier draw shows the background alone.
    if (p_Panel) p_Panel->Draw(panelX, panelY);
    if (p_Hair) p_Hair->Draw(panelX + hairX, panelY + hairY);
}
