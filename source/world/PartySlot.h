#pragma once
// One player of the running play-through.
#include <cstdint>

struct C_PartySlot
{
    static constexpr int kComputerPlayers = 4; // controllers 1-4
    static constexpr int kColours = 4;

    uint32_t reserved = 0;
    int32_t character = 0;  // id of the member's C_Character
    int32_t controller = 0; // 0 human, else the computer player's number 1-4 (profile number + 1)
    int32_t row = 0;        // board cell last set by a map event
    int32_t column = 0;
    int32_t colour = 0; // 0-3, the pawn's colour
};
static_assert(sizeof(C_PartySlot) == 24);
