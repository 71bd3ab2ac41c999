#pragma once
// The players' colours as the sample world's pictures show them. The board knows a player's colour
// as its pawn's slot, which the pawns, the town map and the palette's kPlayers are ordered by; the
// setup deals colours 0-3, which the board dresses in bodies 3, 4, 2 and 1, so its swatch of colour
// c shows slot SlotOfSetupColour(c).
#include "art/Palette.h"

namespace sampleplayers {

// The colours' names by slot, as the swatches and the town map's squares label them (UTF-8).
inline constexpr const char* kNames[4] = {"紅", "黃", "藍", "白"};

constexpr int SlotOfSetupColour(int colour)
{
    constexpr int kSlots[4] = {3, 0, 2, 1};
    return kSlots[colour & 3];
}

// A label on slot `slot`'s colour: dark on white, white on the others.
constexpr plat::Argb LabelInk(int slot)
{
    return slot == 3 ? qvart::palette::kInk : qvart::palette::kWhite;
}

} // namespace sampleplayers
