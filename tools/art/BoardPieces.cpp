/*
 * Draws board pieces as sequences of canvas paths, each painted before the next is begun. Parts go
 * down from back to front, so the order of the calls decides what covers what. Most shapes are
 * filled with the path kept and then stroked along the same path in a darker shade. Measures
 * derive mostly from the size the caller gives, so proportions hold when a piece is scaled.
 * EggPath differs in that it paints nothing and leaves its outline as the current path for the
 * caller.
 */
#include "art/BoardPieces.h"

#include "art/Pieces.h"

#include <algorithm>
#include <cmath>

namespace qvart {

using namespace palette;

namespace {

// Keeping the path through the fill is what lets the stroke follow it; the stroke then uses it up,
// so the next shape starts with an empty path.
void Lined(Canvas& c, Argb fill, double width)
{
    c.Fill(fill, true);
    c.Stroke(Shade(fill, -0.55), width);
}

} // namespace

void Pawn(Canvas& c, double cx, double feet, double height, Argb colour, bool skirt, int facing, bool step,
          Argb skin)
{
    const double u = height / 70; // one unit of a 70-pixel pawn
    const bool right = facing == 0 || facing == 2;
    const bool back = facing >= 2;
    const double headY = feet - height * 0.7;
    // The shadow on the ground.
    c.Ellipse(cx, feet, 15 * u, 5 * u);
    c.Fill(0x50000000);
    // Legs.
    const double spread = step ? 6 * u : 3 * u;
    // Both legs share one path and one paint. Standing, they cover -7 to 0 and 0 to 7 units and
    // meet at cx; on a step they cover -10 to -3 and 3 to 10, leaving a gap of six units. Their
    // tops lie under the body, which is painted later and ends 14 or 16 units above the feet.
    c.RoundRect(cx - spread - 4 * u, feet - 18 * u, 7 * u, 18 * u, 3 * u);
    c.RoundRect(cx + spread - 3 * u, feet - 18 * u, 7 * u, 18 * u, 3 * u);
    Lined(c, 0xFF403848, 1);
    // The body: a coat, or a dress flaring out.
    if (skirt)
        c.Polygon({{cx - 9 * u, headY + 12 * u},
                   {cx + 9 * u, headY + 12 * u},
                   {cx + 16 * u, feet - 14 * u},
                   {cx - 16 * u, feet - 14 * u}});
    else
        c.RoundRect(cx - 12 * u, headY + 12 * u, 24 * u, feet - 16 * u - headY - 12 * u, 6 * u);
    c.Fill(Paint::Vertical(headY + 12 * u, feet - 14 * u, Shade(colour, 0.35), Shade(colour, -0.1)), true);
    c.Stroke(Shade(colour, -0.6), 1.2);
    // Arms swinging with the step.
    const double swing = step ? 5 * u : 0;
    // The arms swing opposite ways: y grows downwards, so on a step the left one drops five units
    // and the right one rises five.
    c.RoundRect(cx - 17 * u, headY + 15 * u + swing, 6 * u, 16 * u, 3 * u);
    c.RoundRect(cx + 11 * u, headY + 15 * u - swing, 6 * u, 16 * u, 3 * u);
    c.Fill(Shade(colour, -0.15), true);
    c.Stroke(Shade(colour, -0.6), 1);
    // The head.
    c.Circle(cx, headY, 12 * u);
    c.Fill(Paint::Radial(cx - 3 * u, headY - 4 * u, 16 * u, Shade(skin, 0.25), skin), true);
    c.Stroke(Shade(skin, -0.5), 1.2);
    if (!back) {
        // Shifting the eyes and mouth three units sideways turns the face; looking right, the eyes
        // sit at -1 and +7 units.
        const double dx = right ? 3 * u : -3 * u;
        c.Circle(cx + dx - 4 * u, headY, 1.6 * u);
        c.Circle(cx + dx + 4 * u, headY, 1.6 * u);
        c.Fill(kEyes);
        c.MoveTo(cx + dx - 3 * u, headY + 5 * u);
        c.CurveTo(cx + dx - 1 * u, headY + 7 * u, cx + dx + 1 * u, headY + 7 * u, cx + dx + 3 * u,
                  headY + 5 * u);
        c.Stroke(kLips, 1.2);
    } else {
        // Seen from behind: the back of the head a shade darker.
        c.Arc(cx, headY, 12 * u, 0.2, 2.9);
        c.Close();
        c.Fill(0x20000000);
    }
}

void Die(Canvas& c, double cx, double cy, double size, int face, double turn)
{
    // From here to Restore the die is drawn round the origin, so one rotation turns the shadow,
    // body and pips together.
    c.Save();
    c.Translate(cx, cy);
    c.Rotate(turn);
    const double h = size / 2;
    c.RoundRect(-h + 2, -h + 4, size, size, size * 0.18);
    c.Fill(0x40000000);
    c.RoundRect(-h, -h, size, size, size * 0.18);
    c.Fill(Paint::Radial(-h * 0.4, -h * 0.4, size, kWhite, 0xFFE4DCD0), true);
    c.Stroke(0xFF605850, std::max(1.0, size / 24));
    // Indexed by the face itself, hence the empty row 0. Entries are steps from the centre: at
    // size 48, h is 24 and a step is 12 pixels.
    static constexpr int kPips[7][6][2] = {
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    // Keeps the table index in range: 0 shows as 1, and 9 as 6.
    const int f = std::clamp(face, 1, 6);
    for (int p = 0; p < f; ++p) {
        c.Circle(kPips[f][p][0] * h * 0.5, kPips[f][p][1] * h * 0.5, size * (f == 1 ? 0.13 : 0.09));
        c.Fill(f == 1 ? kBad : 0xFF302828);
    }
    c.Restore();
}

// Four curves, clockwise from the top. The widest points lie a quarter of ry below the centre,
// which makes the top narrower. Control points are level at the top and bottom and upright at the
// sides, so the curves join without corners.
void EggPath(Canvas& c, double cx, double cy, double rx, double ry)
{
    c.MoveTo(cx, cy - ry);
    c.CurveTo(cx + rx * 0.75, cy - ry, cx + rx, cy - ry * 0.1, cx + rx, cy + ry * 0.25);
    c.CurveTo(cx + rx, cy + ry * 0.8, cx + rx * 0.55, cy + ry, cx, cy + ry);
    c.CurveTo(cx - rx * 0.55, cy + ry, cx - rx, cy + ry * 0.8, cx - rx, cy + ry * 0.25);
    c.CurveTo(cx - rx, cy - ry * 0.1, cx - rx * 0.75, cy - ry, cx, cy - ry);
    c.Close();
}

void Chick(Canvas& c, double cx, double cy, double size, Argb body, bool flap)
{
    const double u = size / 64;
    // Wings behind the body.
    const double lift = flap ? -10 * u : 4 * u;
    c.Ellipse(cx - 20 * u, cy + 6 * u + lift, 9 * u, 6 * u);
    c.Ellipse(cx + 20 * u, cy + 6 * u + lift, 9 * u, 6 * u);
    Lined(c, Shade(body, -0.1), 1.2);
    c.Ellipse(cx, cy + 8 * u, 18 * u, 16 * u);
    c.Fill(Paint::Radial(cx - 5 * u, cy, 24 * u, Shade(body, 0.35), body), true);
    c.Stroke(Shade(body, -0.5), 1.4);
    c.Circle(cx, cy - 12 * u, 12 * u);
    c.Fill(Paint::Radial(cx - 4 * u, cy - 16 * u, 16 * u, Shade(body, 0.4), body), true);
    c.Stroke(Shade(body, -0.5), 1.4);
    c.Circle(cx - 4 * u, cy - 14 * u, 2 * u);
    c.Circle(cx + 4 * u, cy - 14 * u, 2 * u);
    c.Fill(kEyes);
    c.Polygon({{cx - 3 * u, cy - 9 * u}, {cx + 3 * u, cy - 9 * u}, {cx, cy - 5 * u}});
    c.Fill(0xFFF08020);
    // A bit of shell still on its head.
    c.Polygon({{cx - 8 * u, cy - 22 * u},
               {cx - 4 * u, cy - 27 * u},
               {cx, cy - 23 * u},
               {cx + 4 * u, cy - 27 * u},
               {cx + 8 * u, cy - 22 * u}});
    Lined(c, 0xFFFBF4E0, 1);
}

void MapPin(Canvas& c, double x, double y, double size, Argb colour, const std::string& label)
{
    const double r = size / 2;
    // The head's centre is 1.1 sizes above the point: for size 20 the head reaches from y - 32 to
    // y - 12.
    const double cy = y - size * 1.1;
    c.MoveTo(x, y);
    c.LineTo(x - r * 0.7, cy + r * 0.6);
    // The path runs from the point to the head's lower left, clockwise over the top to the
    // mirrored angle at the lower right, and Close draws the second side back to the point. The
    // end angle needs the full turn added to lie beyond 2.4.
    c.Arc(x, cy, r, 2.4, 2 * 3.14159265 + 0.74);
    c.Close();
    c.Fill(Paint::Radial(x - r * 0.3, cy - r * 0.3, size, Shade(colour, 0.4), colour), true);
    c.Stroke(Shade(colour, -0.6), 1.2);
    c.Circle(x, cy, r * 0.62);
    c.Fill(kWhite);
    if (!label.empty())
        c.TextIn(x - r, cy - r * 0.62, size, r * 1.24, label, static_cast<int>(r * 1.1) & ~1, kInk);
}

void Flag(Canvas& c, double x, double base, double height, Argb colour, const std::string& label, double wave)
{
    const double top = base - height;
    c.Rect(x - 1.5, top, 3, height);
    c.Fill(0xFF605850);
    c.Circle(x, top, 3);
    c.Fill(kGold);
    // A wave of 0.5 gives a flat flag, while 0 and 1 bend it opposite ways. At height 100 and wave
    // 1, fh is 36 and bend is 5.4.
    const double w = height * 0.55, fh = height * 0.36, bend = (wave - 0.5) * fh * 0.3;
    c.MoveTo(x + 1.5, top + 2);
    c.CurveTo(x + w * 0.35, top + 2 - bend, x + w * 0.65, top + 2 + bend, x + w, top + 2);
    c.LineTo(x + w, top + 2 + fh);
    // This edge runs right to left, so its bends come in swapped order to keep it parallel to the
    // top edge.
    c.CurveTo(x + w * 0.65, top + 2 + fh + bend, x + w * 0.35, top + 2 + fh - bend, x + 1.5, top + 2 + fh);
    c.Close();
    c.Fill(Paint::Vertical(top, top + fh, Shade(colour, 0.25), colour), true);
    c.Stroke(Shade(colour, -0.5), 1);
    if (!label.empty())
        c.TextIn(x + 1.5, top + 2, w, fh, label, FitHeight(label, w - 4, fh - 2, 16), kWhite, 1,
                 Shade(colour, -0.6));
}

} // namespace qvart
