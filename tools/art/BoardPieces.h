#pragma once
// The board's pieces in the sample world's style: pawns, dice, the step egg's shell and the chick
// that hatches from it, map pins, flags and the town's little houses with their name boards.
#include "art/Canvas.h"
#include "art/Palette.h"

#include <string>

namespace qvart {

// A pawn standing with its feet on (cx, feet), `height` pixels tall: a round head with a face
// turned right (facing 0, 2) or left (1, 3), looking away from the viewer for 2 and 3, a body in
// `colour` (a skirt when `skirt`), legs apart on a walking `step`. Its head's middle is at
// feet - height * 0.7.
void Pawn(Canvas& c, double cx, double feet, double height, Argb colour, bool skirt, int facing, bool step,
          Argb skin = palette::kSkins[0]);
// A die showing `face` (1-6), `size` pixels wide, turned by `turn` radians.
void Die(Canvas& c, double cx, double cy, double size, int face, double turn = 0);
// An egg shell's outline (a path) round (cx, cy), rx x ry, narrower at its top.
void EggPath(Canvas& c, double cx, double cy, double rx, double ry);
// A chick `size` pixels across round (cx, cy), its wings up when `flap`.
void Chick(Canvas& c, double cx, double cy, double size, Argb body, bool flap);
// A map pin whose point is at (x, y), its head `size` wide, with a short label.
void MapPin(Canvas& c, double x, double y, double size, Argb colour, const std::string& label);
// A flag on a pole standing on (x, base), `height` tall, waving by `wave` (0..1).
void Flag(Canvas& c, double x, double base, double height, Argb colour, const std::string& label,
          double wave);

} // namespace qvart
