#pragma once
// Scenery in the sample world's style: skies, hills, the sea, trees, flowers and buildings with a
// roof and a sign, and the town's diamond ground tiles.
#include "art/Canvas.h"
#include "art/Palette.h"

#include <string>

namespace qvart {

enum class Daylight
{
    kDay,
    kDusk,
    kNight
};

// The sky from the top of the picture down to `horizon`, with clouds by day and stars by night;
// `seed` moves them.
void Sky(Canvas& c, double width, double horizon, Daylight light, int seed);
// Rolling hills along the horizon.
void Hills(Canvas& c, double width, double horizon, Argb colour, int seed);
// Ground from `top` to `bottom`, lighter at its far edge.
void Ground(Canvas& c, double width, double top, double bottom, Argb colour);
// The sea from `top` to `bottom`, with a shine of small waves.
void Sea(Canvas& c, double width, double top, double bottom, int seed);
void Cloud(Canvas& c, double x, double y, double size);
void Tree(Canvas& c, double x, double base, double size);
void Flower(Canvas& c, double x, double y, double size, Argb petals);
// A building standing on `base` between x and x + w, its walls h tall, a roof on top, windows, a
// door, and a sign with `name` above the door (no sign when empty). Returns the roof's top.
double Building(Canvas& c, double x, double base, double w, double h, Argb wall, Argb roof,
                const std::string& name, int seed);

enum class Terrain
{
    kGrass,
    kRoad,
    kWater,
    kPlaza,
    kSand
};
// A ground tile as a diamond filling the w x h box (its corners at the middles of the box's sides),
// drawn so that neighbouring tiles meet without a seam.
void DiamondTile(Canvas& c, double x, double y, double w, double h, Terrain terrain, int seed);

} // namespace qvart
