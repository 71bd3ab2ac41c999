/*
 * Runs the roulette on elapsed time: random jumps for the first three seconds, one second at rest,
 * then the result. Show keeps the cell, the highlight's frame and its position in step. When the
 * time is up, Update stores the cell as the last place and hands its board position on as the
 * destination.
 */
#include "stage/StageRoulette.h"

#include "engine/Utility.h"
#include "stage/StageScreenKit.h"
#include "world/GameWorld.h"

using namespace stagescreen;

namespace {

constexpr int kFirstLastPlace = 12; // where a play-through's first roulette counts as having stopped

int LastPlace()
{
    const C_GameWorld* world = World();
    return world && world->p_BoardLink ? world->p_BoardLink->GetLastRoulettePlace() : kFirstLastPlace;
}

} // namespace

C_StageRoulette::C_StageRoulette() : p_Highlight(Ui().MakeTemplateSprite("SCN_SE_0003.txt"))
{
    LoadSound(kTick);
}

C_StageRoulette::~C_StageRoulette() = default;

void C_StageRoulette::Start()
{
    done = false;
    startTime = Now();
    cell = RandomInt(0, kPlaces - 1);
}

void C_StageRoulette::Show(int place)
{
    cell = place;
    p_Highlight->SetAnimation(static_cast<unsigned>(place));
    x = PlaceX(place);
    y = PlaceY(place);
}

int C_StageRoulette::Update()
{
    if (done) return 0;
    now = Now();
    const float e = now - startTime;
    if (e > spinTime + 1.0f) {
        done = true;
        C_GameWorld* world = World();
        if (world && world->p_BoardLink) {
            world->p_BoardLink->SetLastRoulettePlace(cell);
            const C_Cell spot = world->GetSpotCell(cell);
            world->p_BoardLink->SetDestination(spot.row, spot.column);
        }
    } else if (e > spinTime) {
        // Stopping where the last roulette did moves the highlight one place on, 17 wrapping to 0.
        // The new cell differs from the last place, so this happens once.
        if (cell == LastPlace()) {
            Play(kTick);
            Show((cell + 1) % kPlaces);
        }
    } else if (e < spinTime && now - lastJump > jumpInterval) {
        Play(kTick);
        const int place = RandomInt(0, kPlaces - 1);
        // After 1.5 seconds each jump lengthens the wait for the next: 0.05, 0.15, 0.25 seconds
        // and so on.
        if (e > 1.5f) jumpInterval += 0.1f;
        Show(place);
        lastJump = now;
    }
    return 0;
}

void C_StageRoulette::Draw()
{
    p_Highlight->Draw(x, y);
}
