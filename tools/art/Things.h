#pragma once
// Small things drawn in the sample world's style, each centred on a point and `size` pixels across:
// fruit, gifts, tools and signs for falling items, pictures to search, card symbols and icons.
#include "art/Canvas.h"

namespace qvart {

enum class Thing
{
    kApple,
    kCandy,
    kGift,
    kStar,
    kStone,
    kKey,
    kCup,
    kBook,
    kBell,
    kUmbrella,
    kFish,
    kFlower,
    kClock,
    kBall,
    kHeart,
    kCoin,
    kCount
};

void DrawThing(Canvas& c, Thing thing, double cx, double cy, double size);

// The three hands of rock, paper, scissors (0, 1, 2), fingers up, in `size` pixels.
void DrawHandSign(Canvas& c, int sign, double cx, double cy, double size);

} // namespace qvart
