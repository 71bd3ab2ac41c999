/*
 * Paints landscape parts on a Canvas, from back to front. Sky fills the whole area above the
 * horizon, so it has to be called before Hills, Ground, Sea and whatever stands on them. Varied
 * positions come from Scatter, which depends on its arguments alone, and separate quantities use
 * separate index offsets so that they do not move together. Building draws its name board through
 * Sign, and DiamondTile paints one tile under a clip of its own.
 */
#include "art/Scenery.h"

#include "art/Pieces.h"

#include <cmath>

namespace qvart {

using namespace palette;

namespace {

// A small, repeatable scatter (no generator state: the same seed draws the same picture).
double Scatter(int seed, int i, double range)
{
    // Multiplying by a large odd constant spreads neighbouring indices apart, and the low 8 bits
    // are dropped before the value is cut to 0..9999. The result is at least 0 and below a
    // positive `range`: seed 0 with i 0 gives 0.2376 of it.
    const unsigned h = static_cast<unsigned>(seed * 7919 + i * 104729 + 12345) * 2654435761u;
    return (h >> 8) % 10000 / 10000.0 * range;
}

} // namespace

void Sky(Canvas& c, double width, double horizon, Daylight light, int seed)
{
    const Argb top = light == Daylight::kDay ? kSkyTop : light == Daylight::kDusk ? kDuskTop : kNightTop;
    const Argb low = light == Daylight::kDay ? kSkyLow : light == Daylight::kDusk ? kDuskLow : kNightLow;
    c.Rect(0, 0, width, horizon);
    c.Fill(Paint::Vertical(0, horizon, top, low));
    if (light == Daylight::kNight) {
        for (int i = 0; i < 60; ++i) {
            c.Circle(Scatter(seed, i, width), Scatter(seed, i + 100, horizon * 0.8),
                     0.8 + Scatter(seed, i + 200, 1.6));
            c.Fill(0xFFFFF6D8);
        }
        c.Circle(width * 0.8, horizon * 0.25, 26);
        c.Fill(0xFFFFF2C0);
        // A smaller disc in a colour mixed from the sky's gradient covers part of the moon and
        // leaves a crescent. The 0.25 matches the moon's height as a share of the horizon.
        c.Circle(width * 0.8 + 12, horizon * 0.25 - 6, 22);
        c.Fill(Mix(top, low, 0.25));
        return;
    }
    if (light == Daylight::kDusk) {
        c.Circle(width * 0.25, horizon - 10, 50);
        c.Fill(Paint::Radial(width * 0.25, horizon - 10, 70, 0xFFFFE8A0, 0x00FFA060));
    } else {
        c.Circle(width * 0.86, 70, 60);
        c.Fill(Paint::Radial(width * 0.86, 70, 60, 0xE0FFFFF0, 0x00FFFFF0));
    }
    // Cloud centres stay between 60 and width - 60, which needs a width above 120. The night sky
    // has returned before this point and gets no clouds.
    for (int i = 0; i < 4; ++i)
        Cloud(c, Scatter(seed, i, width - 120) + 60, 50 + Scatter(seed, i + 10, horizon * 0.45),
              36 + Scatter(seed, i + 20, 28));
}

void Hills(Canvas& c, double width, double horizon, Argb colour, int seed)
{
    // The far layer comes first, paler through the mix with kSkyLow. The near one is shifted down
    // by 25 pixels at its peaks and 15 at its valleys, so the far hills show above it.
    for (int layer = 0; layer < 2; ++layer) {
        const Argb fill = layer == 0 ? Mix(colour, kSkyLow, 0.45) : colour;
        c.MoveTo(0, horizon + 1);
        const int bumps = 4;
        double x = 0;
        c.LineTo(0, horizon - 30 - Scatter(seed + layer, 0, 40));
        for (int i = 0; i < bumps; ++i) {
            const double next = width * (i + 1) / bumps;
            // Both control points lie at `peak`, so a crest reaches about three quarters of the
            // way from the valleys to it.
            const double peak = horizon - 50 - Scatter(seed + layer, i + 1, 60) + layer * 25;
            c.CurveTo(x + (next - x) * 0.3, peak, x + (next - x) * 0.7, peak, next,
                      horizon - 20 - Scatter(seed, i + 5, 20) + layer * 15);
            x = next;
        }
        c.LineTo(width, horizon + 1);
        c.Close();
        c.Fill(fill);
    }
}

void Ground(Canvas& c, double width, double top, double bottom, Argb colour)
{
    c.Rect(0, top, width, bottom - top);
    c.Fill(Paint::Vertical(top, bottom, Shade(colour, 0.15), Shade(colour, -0.12)));
}

void Sea(Canvas& c, double width, double top, double bottom, int seed)
{
    c.Rect(0, top, width, bottom - top);
    c.Fill(Paint::Vertical(top, bottom, kWaterLight, kWater));
    for (int i = 0; i < 40; ++i) {
        const double y = top + 6 + Scatter(seed, i, bottom - top - 12);
        const double x = Scatter(seed, i + 50, width);
        // Waves lengthen towards the viewer: 10 pixels at the top edge, 25 halfway down.
        const double len = 10 + (y - top) / (bottom - top) * 30;
        c.MoveTo(x, y);
        c.CurveTo(x + len / 3, y - 3, x + 2 * len / 3, y - 3, x + len, y);
        c.Stroke(0xA0FFFFFF, 1.5);
    }
}

void Cloud(Canvas& c, double x, double y, double s)
{
    // The four shapes go into one path and one fill, so the translucent white does not build up
    // where they overlap.
    c.Ellipse(x, y, s, s * 0.45);
    c.Circle(x - s * 0.45, y - s * 0.1, s * 0.42);
    c.Circle(x + s * 0.1, y - s * 0.35, s * 0.5);
    c.Circle(x + s * 0.6, y - s * 0.05, s * 0.36);
    c.Fill(0xF0FFFFFF);
}

void Tree(Canvas& c, double x, double base, double s)
{
    // The trunk comes first and the crown hides its upper end. The tree is taller than its size:
    // at s = 100 the crown tops out 155 above the base.
    c.Rect(x - s * 0.1, base - s * 0.7, s * 0.2, s * 0.7);
    c.Fill(kTrunk, true);
    c.Stroke(Shade(kTrunk, -0.4), 1.2);
    c.Circle(x, base - s * 1.05, s * 0.5);
    c.Circle(x - s * 0.35, base - s * 0.75, s * 0.36);
    c.Circle(x + s * 0.35, base - s * 0.75, s * 0.36);
    c.Fill(Paint::Radial(x - s * 0.2, base - s * 1.2, s * 1.1, Shade(kLeaf, 0.3), Shade(kLeaf, -0.2)));
}

void Flower(Canvas& c, double x, double y, double s, Argb petals)
{
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        c.Circle(x + std::cos(a) * s * 0.45, y + std::sin(a) * s * 0.45, s * 0.35);
    }
    c.Fill(petals);
    // The petals reach in to 0.1 s from the centre, and this disc covers the gap they leave.
    c.Circle(x, y, s * 0.25);
    c.Fill(kGold);
}

// Door and sign are measured up from the base, and the windows take what is left below the roof
// line. With w = 180, h = 200 and base = 400 the walls start at 200, the gable is 63 high and the
// return value is 137. `seed` just picks the sign's colour: wood when odd, a darker roof colour
// when even.
double Building(Canvas& c, double x, double base, double w, double h, Argb wall, Argb roof,
                const std::string& name, int seed)
{
    const double top = base - h;
    c.Rect(x + 4, top + 6, w, h);
    c.Fill(0x30000000);
    c.Rect(x, top, w, h);
    c.Fill(Paint::Vertical(top, base, Shade(wall, 0.1), Shade(wall, -0.1)), true);
    c.Stroke(Shade(wall, -0.5), 1.5);
    // Roof: a gable on narrow houses, a flat eave with a slope on wide ones.
    const double roofH = std::min(h * 0.45, w * 0.35);
    if (w < 200)
        c.Polygon({{x - 10, top}, {x + w / 2, top - roofH}, {x + w + 10, top}});
    else
        c.Polygon({{x - 12, top}, {x + 24, top - roofH}, {x + w - 24, top - roofH}, {x + w + 12, top}});
    c.Fill(Paint::Vertical(top - roofH, top, Shade(roof, 0.2), Shade(roof, -0.15)), true);
    c.Stroke(Shade(roof, -0.5), 2);
    // Windows in rows above the door.
    const double signH = name.empty() ? 0 : std::min(44.0, h * 0.2);
    const int columns = std::max(2, static_cast<int>(w / 60));
    const double doorTop = base - std::min(70.0, h * 0.38);
    const double windowsBottom = doorTop - signH - 10;
    // For the same building the door starts at 330. With a name the sign takes 40, windows must
    // end by 280 and one row fits; without a name they may reach 320 and two rows fit. A low
    // building gets no windows.
    for (double wy = top + 14; wy + 30 <= windowsBottom; wy += 46)
        for (int i = 0; i < columns; ++i) {
            const double cw = w / columns;
            const double wx = x + i * cw + cw * 0.22;
            c.RoundRect(wx, wy, cw * 0.56, 30, 3);
            c.Fill(Paint::Vertical(wy, wy + 30, kWindow, Mix(kWindow, kSkyTop, 0.35)), true);
            c.Stroke(Shade(wall, -0.45), 1.5);
            c.MoveTo(wx + cw * 0.28, wy);
            c.LineTo(wx + cw * 0.28, wy + 30);
            c.Stroke(Shade(wall, -0.3), 1);
        }
    // The door, and the sign over it.
    const double doorW = std::min(56.0, w * 0.3);
    c.RoundRect(x + (w - doorW) / 2, doorTop, doorW, base - doorTop + 2, 6);
    c.Fill(Paint::Vertical(doorTop, base, Shade(kWood, 0.2), kWoodDark), true);
    c.Stroke(kWoodDark, 1.5);
    c.Circle(x + w / 2 + doorW * 0.3, (doorTop + base) / 2, 2.5);
    c.Fill(kGold);
    if (!name.empty()) {
        // The sign is at most 44 high, so Sign picks a text height of 26 or less; measuring at 28
        // leaves room unless the wall's width cuts it.
        const double signW = std::min(w - 16, Canvas::TextWidth(name, 28) + 36.0);
        Sign(c, x + (w - signW) / 2, doorTop - signH - 6, signW, signH, name, 0,
             seed % 2 ? kWood : Shade(roof, -0.2));
    }
    return top - roofH;
}

void DiamondTile(Canvas& c, double x, double y, double w, double h, Terrain terrain, int seed)
{
    // Listed in the order of Terrain, whose value is the index; a new terrain needs its colour at
    // the same place.
    static constexpr Argb kFills[] = {kGrass, kRoad, kWater, kPlaza, kSand};
    const Argb fill = kFills[static_cast<int>(terrain)];
    c.Save();
    // Half a pixel of overlap on every side closes the seams between neighbours.
    c.Polygon(
        {{x + w / 2, y - 0.5}, {x + w + 0.5, y + h / 2}, {x + w / 2, y + h + 0.5}, {x - 0.5, y + h / 2}});
    c.Fill(Paint::Vertical(y, y + h, Shade(fill, 0.08), Shade(fill, -0.08)), true);
    // Some details are scattered over a rectangle that reaches past the slanted sides, and the
    // clip trims them. The cases leave by break so that Restore runs and the clip does not carry
    // over to the next tile.
    c.Clip();
    switch (terrain) {
    case Terrain::kGrass:
        for (int i = 0; i < 8; ++i) {
            const double gx = x + w * 0.2 + Scatter(seed, i, w * 0.6),
                         gy = y + h * 0.25 + Scatter(seed, i + 9, h * 0.5);
            c.MoveTo(gx, gy);
            c.LineTo(gx - 1.5, gy - 4);
            c.MoveTo(gx, gy);
            c.LineTo(gx + 1.5, gy - 4);
        }
        c.Stroke(kGrassDark, 1);
        break;
    case Terrain::kRoad:
        c.MoveTo(x + w * 0.3, y + h * 0.5);
        c.LineTo(x + w * 0.7, y + h * 0.5);
        c.Stroke(0xA0FFFFFF, 1.5);
        break;
    case Terrain::kWater:
        for (int i = 0; i < 3; ++i) {
            const double wy = y + h * (0.3 + 0.2 * i), wx = x + w * (0.25 + Scatter(seed, i, 0.3));
            c.MoveTo(wx, wy);
            c.CurveTo(wx + 4, wy - 2, wx + 8, wy - 2, wx + 12, wy);
        }
        c.Stroke(kWaterLight, 1.5);
        break;
    case Terrain::kPlaza:
        // These lines join the middles of opposite sides and split the tile into four smaller
        // diamonds.
        c.MoveTo(x + w / 4, y + h / 4);
        c.LineTo(x + 3 * w / 4, y + 3 * h / 4);
        c.MoveTo(x + 3 * w / 4, y + h / 4);
        c.LineTo(x + w / 4, y + 3 * h / 4);
        c.Stroke(Shade(kPlaza, -0.2), 1);
        break;
    case Terrain::kSand:
        for (int i = 0; i < 6; ++i) {
            c.Circle(x + w * 0.25 + Scatter(seed, i, w * 0.5), y + h * 0.3 + Scatter(seed, i + 7, h * 0.4),
                     0.8);
            c.Fill(Shade(kSand, -0.25));
        }
        break;
    }
    c.Restore();
}

} // namespace qvart
