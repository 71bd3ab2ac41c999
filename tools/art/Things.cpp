/*
 * Draws small icons and hand signs from a few filled and outlined shapes. DrawThing picks a branch
 * by Thing and measures in h, half the size, from the centre, so the proportions hold at different
 * scales. Later shapes cover earlier ones, and a path has to be filled or stroked before the next
 * one begins. Lined gives the shared look of a flat colour with a darker edge, while the star and
 * the heart are handed to Star and Heart.
 */
#include "art/Things.h"

#include "art/Palette.h"
#include "art/Pieces.h"

#include <cmath>

namespace qvart {

using namespace palette;

namespace {

// The edge is s / 24 wide but at least 1 pixel: 1 up to a size of 24, 4 at 96.
void Lined(Canvas& c, Argb fill, double s)
{
    c.Fill(fill, true);
    c.Stroke(Shade(fill, -0.5), std::max(1.0, s / 24));
}

} // namespace

void DrawThing(Canvas& c, Thing thing, double x, double y, double s)
{
    const double h = s / 2;
    switch (thing) {
    case Thing::kApple:
        // The two lobes share one path and one gradient, so no seam shows between them.
        c.Circle(x - h * 0.28, y + h * 0.1, h * 0.62);
        c.Circle(x + h * 0.28, y + h * 0.1, h * 0.62);
        c.Fill(Paint::Radial(x - h * 0.3, y - h * 0.2, s, 0xFFFF7060, 0xFFC02020));
        c.MoveTo(x, y - h * 0.45), c.LineTo(x + h * 0.1, y - h * 0.9);
        c.Stroke(kTrunk, s / 14);
        c.Ellipse(x + h * 0.35, y - h * 0.75, h * 0.28, h * 0.14);
        c.Fill(kLeaf);
        break;
    case Thing::kCandy:
        c.Polygon({{x - h * 0.5, y}, {x - h, y - h * 0.4}, {x - h, y + h * 0.4}});
        c.Polygon({{x + h * 0.5, y}, {x + h, y - h * 0.4}, {x + h, y + h * 0.4}});
        Lined(c, 0xFFF080C0, s);
        c.Circle(x, y, h * 0.5);
        Lined(c, 0xFFF060A0, s);
        c.MoveTo(x - h * 0.3, y - h * 0.3), c.LineTo(x + h * 0.3, y + h * 0.3);
        c.Stroke(kWhite, s / 12);
        break;
    case Thing::kGift:
        // Lengths given in s count double those in h. At size 100 the box runs from 40 left to 40
        // right of the centre, and from 22.5 above to 47.5 below it.
        c.RoundRect(x - h * 0.8, y - h * 0.45, s * 0.8, s * 0.7, s / 16);
        Lined(c, 0xFF60A0E0, s);
        c.Rect(x - h * 0.12, y - h * 0.45, h * 0.24, s * 0.7);
        c.Fill(kGold);
        c.Ellipse(x - h * 0.3, y - h * 0.6, h * 0.3, h * 0.18);
        c.Ellipse(x + h * 0.3, y - h * 0.6, h * 0.3, h * 0.18);
        Lined(c, kGold, s);
        break;
    case Thing::kStar:
        Star(c, x, y, h * 0.95);
        break;
    case Thing::kStone:
        c.MoveTo(x - h * 0.9, y + h * 0.5);
        c.CurveTo(x - h, y - h * 0.5, x + h * 0.2, y - h * 0.9, x + h * 0.8, y - h * 0.2);
        // This curve ends on the starting point, so the outline is complete without Close.
        c.CurveTo(x + h, y + h * 0.3, x + h * 0.6, y + h * 0.7, x - h * 0.9, y + h * 0.5);
        Lined(c, 0xFF8A8680, s);
        c.MoveTo(x - h * 0.3, y - h * 0.1), c.LineTo(x + h * 0.1, y + h * 0.2);
        c.Stroke(0xFF5A5650, s / 20);
        break;
    case Thing::kKey:
        c.Circle(x - h * 0.45, y, h * 0.4);
        c.Rect(x - h * 0.1, y - h * 0.1, h * 1.0, h * 0.22);
        c.Rect(x + h * 0.55, y, h * 0.14, h * 0.4);
        c.Rect(x + h * 0.8, y, h * 0.14, h * 0.3);
        Lined(c, kGold, s);
        // The hole is a dark disc painted on the ring, not an opening, so the background does not
        // show through.
        c.Circle(x - h * 0.45, y, h * 0.16);
        c.Fill(kWoodDark);
        break;
    case Thing::kCup:
        c.Polygon({{x - h * 0.6, y - h * 0.6},
                   {x + h * 0.5, y - h * 0.6},
                   {x + h * 0.4, y + h * 0.7},
                   {x - h * 0.5, y + h * 0.7}});
        Lined(c, kWhite, s);
        c.Circle(x + h * 0.62, y, h * 0.28);
        c.Stroke(0xFF808080, s / 14);
        c.Rect(x - h * 0.55, y - h * 0.2, h * 1.0, h * 0.18);
        c.Fill(kButton);
        break;
    case Thing::kBook:
        c.RoundRect(x - h * 0.75, y - h * 0.85, s * 0.75, s * 0.85, s / 20);
        Lined(c, 0xFF50A070, s);
        c.Rect(x - h * 0.55, y - h * 0.85, h * 0.12, s * 0.85);
        c.Fill(0xFF306040);
        c.Rect(x - h * 0.2, y - h * 0.5, h * 0.7, h * 0.3);
        c.Fill(kPaper);
        break;
    case Thing::kBell:
        c.MoveTo(x - h * 0.75, y + h * 0.5);
        c.CurveTo(x - h * 0.7, y - h, x + h * 0.7, y - h, x + h * 0.75, y + h * 0.5);
        c.Close();
        Lined(c, kGold, s);
        // The clapper's top is at 0.45 h and the bell's rim at 0.5 h; they overlap, so the clapper
        // has to come after the bell.
        c.Circle(x, y + h * 0.65, h * 0.2);
        Lined(c, kLit, s);
        break;
    case Thing::kUmbrella:
        c.MoveTo(x - h * 0.95, y);
        c.Arc(x, y, h * 0.95, M_PI, 2 * M_PI);
        c.Close();
        Lined(c, 0xFF9060C0, s);
        c.MoveTo(x, y), c.LineTo(x, y + h * 0.8);
        c.Arc(x + h * 0.18, y + h * 0.8, h * 0.18, M_PI, 0);
        c.Stroke(kWoodDark, s / 14);
        break;
    case Thing::kFish:
        c.Ellipse(x - h * 0.1, y, h * 0.7, h * 0.42);
        // The tail's point lies inside the body, whose right end is at 0.6 h, so the two join in
        // one fill. The eye on the left makes the fish face left.
        c.Polygon({{x + h * 0.5, y}, {x + h, y - h * 0.45}, {x + h, y + h * 0.45}});
        Lined(c, 0xFF50B0D0, s);
        c.Circle(x - h * 0.45, y - h * 0.08, h * 0.1);
        c.Fill(kInk);
        break;
    case Thing::kFlower:
        // The stem comes first so that the blossom hides its upper end.
        c.MoveTo(x, y), c.LineTo(x, y + h);
        c.Stroke(kLeaf, s / 12);
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5 - M_PI / 2;
            c.Circle(x + std::cos(a) * h * 0.42, y - h * 0.1 + std::sin(a) * h * 0.42, h * 0.32);
        }
        Lined(c, 0xFFF07090, s);
        c.Circle(x, y - h * 0.1, h * 0.22);
        c.Fill(kGold);
        break;
    case Thing::kClock:
        c.Circle(x, y, h * 0.85);
        c.Fill(kWhite, true);
        c.Stroke(kBad, s / 10);
        // The long hand points up and the short one right, for three o'clock.
        c.MoveTo(x, y), c.LineTo(x, y - h * 0.55), c.MoveTo(x, y), c.LineTo(x + h * 0.4, y);
        c.Stroke(kInk, s / 14);
        break;
    case Thing::kBall:
        c.Circle(x, y, h * 0.85);
        Lined(c, kLit, s);
        c.MoveTo(x - h * 0.85, y),
            c.CurveTo(x - h * 0.3, y - h * 0.4, x + h * 0.3, y - h * 0.4, x + h * 0.85, y);
        c.Stroke(kWhite, s / 12);
        break;
    case Thing::kHeart:
        Heart(c, x, y + h * 0.05, s * 0.9);
        break;
    case Thing::kCoin:
    // kCount shares the coin's picture, so passing it still draws something.
    case Thing::kCount:
        c.Circle(x, y, h * 0.85);
        c.Fill(Paint::Radial(x - h * 0.3, y - h * 0.3, s, 0xFFFFF0A0, kGold), true);
        c.Stroke(Shade(kGold, -0.5), s / 16);
        // The text height is made even, as in FitHeight: size 50 gives 25, then 24.
        c.TextIn(x - h, y - h, s, s, "$", static_cast<int>(s * 0.5) & ~1, Shade(kGold, -0.5));
        break;
    }
}

void DrawHandSign(Canvas& c, int sign, double x, double y, double s)
{
    const double u = s / 10;
    const Argb skin = kSkins[1];
    // The palm.
    c.RoundRect(x - 3 * u, y - 1 * u, 6 * u, 5 * u, 2 * u);
    c.Fill(skin, true);
    c.Stroke(Shade(skin, -0.5), std::max(1.0, u / 3));
    // Draws one finger upwards from its root and turned about it; a negative angle leans left. The
    // shape runs on one unit below the root, into the palm. Save and Restore undo the move and the
    // turn, so the next `fx` is again in the caller's coordinates.
    auto finger = [&](double fx, double angle, double length) {
        c.Save();
        c.Translate(fx, y - u * 0.5);
        c.Rotate(angle);
        c.RoundRect(-0.7 * u, -length, 1.4 * u, length + u, 0.7 * u);
        c.Fill(skin, true);
        c.Stroke(Shade(skin, -0.5), std::max(1.0, u / 3));
        c.Restore();
    };
    if (sign == 1) { // paper: all five spread
        // The four roots lie at -2.2, -0.7, 0.8 and 2.3 units, leaning from -0.27 to 0.27 radians.
        // The thumb starts at the palm's right edge and leans much further out.
        for (int i = 0; i < 4; ++i) finger(x - 2.2 * u + i * 1.5 * u, (i - 1.5) * 0.18, 3.6 * u);
        finger(x + 3 * u, 1.0, 2.6 * u);
    } else if (sign == 2) { // scissors: two fingers in a V
        finger(x - 1 * u, -0.3, 4 * u);
        finger(x + 1 * u, 0.3, 4 * u);
    }
    // Values other than 1 and 2 draw rock, with four knuckles where paper has its fingers.
    // Scissors shows two, from 0.8 units to the right.
    if (sign != 1) { // knuckles of the folded fingers
        for (int i = 0; i < (sign == 2 ? 2 : 4); ++i) {
            c.Circle(x + (sign == 2 ? 0.8 : -2.2) * u + i * 1.5 * u, y - 1 * u, 0.85 * u);
            c.Fill(skin, true);
            c.Stroke(Shade(skin, -0.5), std::max(1.0, u / 3));
        }
    }
}

} // namespace qvart
