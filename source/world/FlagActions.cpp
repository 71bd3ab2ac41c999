#include "world/GameWorld.h"

// Flags whose raising starts something beyond their script (a kept appointment, a mini-game, a
// duel, the ending's scene run). The game rules add their actions here.
void C_GameWorld::RunSpecialFlag(int n)
{
    switch (n) {
    default:
        break;
    }
}
