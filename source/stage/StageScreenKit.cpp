/*
 * Answers the sub-screens' common questions about players, input and the item grid. Player count
 * and controller come from the board when there is one and otherwise from the party; without a
 * world the answers are 0 or null. CellAt, CellX and CellY describe one grid and have to change
 * together.
 */
#include "stage/StageScreenKit.h"

#include "world/GameWorld.h"

#include <algorithm>

namespace stagescreen {

C_StageLink* Stage()
{
    const C_GameWorld* world = World();
    return world ? world->p_StageLink : nullptr;
}

float Now()
{
    return GameSecondsNow();
}

void LoadSound(const char* name)
{
    if (C_GameWorld* world = World(); world && world->p_AudioLink) world->p_AudioLink->LoadSound(name);
}

bool Mouse(int state)
{
    return Ui().GetMouseButtonState(0) == state;
}

bool Key(int key, int state)
{
    return Ui().GetKeyState(key) == state;
}

int PlayerCount()
{
    C_GameWorld* world = World();
    if (!world) return 0;
    const int count = world->p_BoardLink ? world->p_BoardLink->GetPlayerCount() : world->GetPartySize();
    // Callers use the count to index four-slot arrays, so it must not exceed 4.
    return std::clamp(count, 0, 4);
}

int AiProfile(int slot)
{
    C_GameWorld* world = World();
    if (!world) return 0;
    // The board sets each pawn up from its party slot, so the party's controller says the same.
    return world->p_BoardLink ? world->p_BoardLink->GetPlayerAiProfile(slot)
                              : world->GetMemberController(slot);
}

C_PortraitDoll* Doll(int slot)
{
    C_GameWorld* world = World();
    return world && world->p_BoardLink ? world->p_BoardLink->GetPlayerDoll(slot) : nullptr;
}

int CellAt(int x, int y)
{
    // The bounds are tested first because integer division rounds towards zero: x = 149 would
    // otherwise land in column 0. Inside, (300, 260) gives 2 * 1 + 1 = cell 3, whose corner is
    // (290, 251).
    if (x < 150 || x > 429 || y < 201 || y > 450) return -1;
    return 2 * ((y - 201) / 50) + (x - 150) / 140;
}

double CellX(int cell)
{
    return 150 + 140 * (cell % 2);
}

double CellY(int cell)
{
    return 201 + 50 * (cell / 2);
}

bool OverClose(int x, int y)
{
    return x >= 447 && x <= 519 && y >= 404 && y <= 480;
}

void OfferCellsAndClose(int filled)
{
    for (int cell = 0; cell < std::min(filled, kCells); ++cell)
        Ui().OfferPadTarget(CellX(cell), CellY(cell), 140, 50);
    // The edges in OverClose are inclusive, hence the + 1: 73 by 77 pixels.
    Ui().OfferPadTarget(447, 404, 519 - 447 + 1, 480 - 404 + 1);
}

} // namespace stagescreen
