#pragma once
// The scenario stage's pictures in the sample world, and what a check needs to know of them: each
// portrait is a standing figure whose body has a colour of its own, at a fixed place in its frame.
#include "platform/Render.h"

namespace samplestage {

// Portrait frames: the player characters' (2001-2004) are twice as wide as everyone else's, as
// their stand spots and off-screen spot are laid out for.
inline constexpr int kPortraitHeight = 560;
inline constexpr int PortraitWidth(int id)
{
    return id >= 1000 && id <= 1999 ? 256 : 512;
}

// The body of a figure: a rectangle of the frame, in one opaque colour per character.
struct BodyBox
{
    int left;
    int right; // exclusive
    int top;
};
inline constexpr BodyBox Body(int id)
{
    return PortraitWidth(id) == 512 ? BodyBox{166, 346, 190} : BodyBox{48, 208, 186};
}
// The body colour of character id (gift portraits id + 100 wear their partner's colour).
plat::Argb BodyColour(int id);

// A row of the figure's body without any lettering on it.
inline constexpr int kPlainBodyRow = 340;

} // namespace samplestage
