/*
 * Draws items and people as vector shapes scaled from the size or scale the caller gives.
 * ItemSymbol picks by id range between CardSymbol, a stock thing, GiftSymbol and a shirt drawn in
 * place. BustBubble paints a disc and ring and then lets Bust draw the figure inside it. Clips and
 * transforms are set between Save and Restore, so the caller's canvas state comes back unchanged.
 */
#include "sampleworld/ArtSymbols.h"

#include "art/BoardPieces.h"
#include "art/People.h"
#include "art/Pieces.h"
#include "art/Things.h"
#include "sampleworld/SampleStage.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace artsheet {

using namespace qvart;

namespace {

void Line(Canvas& c, double x0, double y0, double x1, double y1, Argb colour, double width)
{
    c.MoveTo(x0, y0), c.LineTo(x1, y1);
    c.Stroke(colour, width);
}

} // namespace

void Bust(Canvas& c, int id, double x, double y, double w, double h, double scale)
{
    c.Save();
    // The clip is set before the transform, so the box stays in the caller's units whatever the
    // scale.
    c.Rect(x, y, w, h);
    c.Clip();
    // Puts the figure's own height 130 at 42% of the box, at any scale. With h = 100 and scale 0.2
    // the origin lies 16 below the box's top and the figure's 560 lands at 128, below the box,
    // where the clip cuts it off.
    c.Translate(x + w / 2, y + h * 0.42 - 130 * scale);
    c.Scale(scale, scale);
    Figure(c, 0, 560, samplestage::LookOf(id), Pose::kCalm);
    c.Restore();
}

void BustBubble(Canvas& c, int id, double cx, double cy, double r, Argb fill, Argb ring, double line,
                double scale)
{
    c.Circle(cx, cy, r);
    c.Fill(fill, true);
    c.Stroke(ring, line);
    c.Save();
    // The bust is painted after the ring, so its clip is one pixel smaller than the disc to keep
    // it from covering the rim. Bust's own rectangular clip is nested in this one; its box reaches
    // past the bottom of the bubble, so there the circle forms the edge.
    c.Circle(cx, cy, r - 1);
    c.Clip();
    Bust(c, id, cx - r, cy - r + 1, 2 * r, 2 * r + 2, scale);
    c.Restore();
}

void CardSymbol(Canvas& c, int id, double cx, double cy, double size)
{
    // Cards 1 to 6 and 8 to 10 are drawn as dice and return early; 7 and the rest fall through to
    // the table.
    const int n = id - 1000;
    if (n >= 1 && n <= 6) {
        // Forward n steps: the die showing n, and an arrow.
        Die(c, cx - size * 0.12, cy, size * 0.62, n, -0.15);
        Arrow(c, cx + size * 0.22, cy - size * 0.2, size * 0.3, size * 0.4, 'r', palette::kGood);
        return;
    }
    if (n >= 8 && n <= 10) {
        // Two, three or four dice.
        const int dice = n - 6;
        // Spreads the dice evenly round the centre and varies their faces without randomness, so a
        // card looks the same each time. Card 9 has three dice, showing 4, 6 and 2.
        for (int d = 0; d < dice; ++d) {
            const double a = d * 2 * 3.14159265 / dice;
            Die(c, cx + std::cos(a) * size * 0.22, cy + std::sin(a) * size * 0.2, size * 0.4,
                (d * 2 + n) % 6 + 1, a * 0.3);
        }
        return;
    }
    // By number: 7 a chosen count, 11-13 moves, 14-16 and 21, 30 money, 17-20 harm, 22-25 cards and
    // shields, 26 a date, 27-28 healing, 29 a keepsake.
    static constexpr Thing kOthers[31] = {
        Thing::kStar,  Thing::kStar,  Thing::kStar,     Thing::kStar,  Thing::kStar,   Thing::kStar,
        Thing::kStar,  Thing::kKey,   Thing::kStar,     Thing::kStar,  Thing::kStar,   Thing::kStar,
        Thing::kStone, Thing::kStar,  Thing::kCoin,     Thing::kBook,  Thing::kCoin,   Thing::kStone,
        Thing::kBall,  Thing::kClock, Thing::kUmbrella, Thing::kCoin,  Thing::kKey,    Thing::kBook,
        Thing::kBell,  Thing::kBell,  Thing::kHeart,    Thing::kApple, Thing::kFlower, Thing::kGift,
        Thing::kCoin};
    // The table is indexed by the card number itself, so the entries for the dice cards are
    // fillers that hold the later ones in place. The clamp keeps ids outside the range within the
    // table: 1040 shows entry 30, the coin.
    DrawThing(c, kOthers[std::clamp(n, 0, 30)], cx, cy, size * 0.8);
}

void GiftSymbol(Canvas& c, int id, double x, double y, double s)
{
    using namespace palette;
    const double h = s / 2;
    // Outlines grow with the symbol but never go below 1: sizes up to 24 give 1, size 48 gives 2.
    const double line = std::max(1.0, s / 24);
    switch (id) {
    case kGiftBouquet:
        DrawThing(c, Thing::kFlower, x, y, s);
        break;
    case kGiftChocolate: // a bar in its wrapper, two rows of squares showing
        c.RoundRect(x - h * 0.9, y - h * 0.55, s * 0.9, s * 0.55, s / 16);
        c.Fill(kGiftChocolateBrown, true);
        c.Stroke(Shade(kGiftChocolateBrown, -0.5), line);
        // Three lines at -0.45h, 0 and +0.45h split the bar, 1.8h wide, into four columns. They
        // stop at y because the wrapper, painted last, hides the lower half.
        for (int i = 1; i < 4; ++i)
            Line(c, x - h * 0.9 + i * h * 0.45, y - h * 0.55, x - h * 0.9 + i * h * 0.45, y,
                 Shade(kGiftChocolateBrown, 0.25), line);
        Line(c, x - h * 0.9, y - h * 0.27, x + h * 0.9, y - h * 0.27, Shade(kGiftChocolateBrown, 0.25), line);
        c.Rect(x - h * 0.9, y, s * 0.9, h * 0.55);
        c.Fill(kBad, true);
        c.Stroke(Shade(kBad, -0.5), line);
        break;
    case kGiftHandkerchief: // a folded square of cloth with a lace edge and a stitched flower
        c.Polygon({{x - h * 0.85, y - h * 0.6},
                   {x + h * 0.85, y - h * 0.6},
                   {x + h * 0.6, y + h * 0.75},
                   {x - h * 0.6, y + h * 0.75}});
        c.Fill(kGiftLinen, true);
        c.Stroke(0xFF8098C0, line * 1.5);
        Line(c, x - h * 0.85, y - h * 0.6, x + h * 0.6, y + h * 0.75, 0xFFB0C0E0, line);
        c.Circle(x + h * 0.3, y - h * 0.15, h * 0.16);
        c.Fill(kHeart);
        break;
    case kGiftMusicBox: // a wooden box, its lid open, a note rising from it
        c.Polygon({{x - h * 0.85, y - h * 0.2},
                   {x - h * 0.6, y - h * 0.85},
                   {x + h * 0.6, y - h * 0.85},
                   {x + h * 0.85, y - h * 0.2}});
        c.Fill(Shade(kWood, 0.2), true);
        c.Stroke(kWoodDark, line);
        c.Rect(x - h * 0.85, y - h * 0.2, s * 0.85, h);
        c.Fill(kWood, true);
        c.Stroke(kWoodDark, line);
        c.Rect(x - h * 0.2, y + h * 0.1, h * 0.4, h * 0.3);
        c.Fill(kGold);
        c.Circle(x + h * 0.55, y - h * 0.55, h * 0.14);
        c.Fill(kInk);
        // The stem stands on the right side of the note's head and ends at y - h, the top edge of
        // the symbol.
        Line(c, x + h * 0.68, y - h * 0.55, x + h * 0.68, y - h * 1.0, kInk, line * 1.4);
        break;
    case kGiftPerfume: // a round bottle with a pump and its bulb
        c.Circle(x, y + h * 0.2, h * 0.62);
        c.Fill(Paint::Radial(x - h * 0.2, y, s, 0xFFF8D0F0, kGiftPerfumePink), true);
        c.Stroke(Shade(kGiftPerfumePink, -0.5), line);
        c.Rect(x - h * 0.16, y - h * 0.72, h * 0.32, h * 0.32);
        c.Fill(kGold, true);
        c.Stroke(Shade(kGold, -0.5), line);
        c.Circle(x + h * 0.55, y - h * 0.62, h * 0.18);
        c.Fill(kHeart);
        break;
    case kGiftNecklace: // a chain of beads round a pendant
        // Starts the path on the arc's own first point, so no stray line leads into it. As y grows
        // downwards, angles between 0 and pi make the chain hang below its centre.
        c.MoveTo(x + std::cos(0.15) * h * 0.7, y - h * 0.35 + std::sin(0.15) * h * 0.7);
        c.Arc(x, y - h * 0.35, h * 0.7, 0.15, M_PI - 0.15);
        c.Stroke(kGold, line * 2);
        for (int i = 0; i < 7; ++i) {
            // Seven beads run from 0.25 to pi - 0.25, which puts the fourth (i = 3) at pi / 2, the
            // lowest point of the chain. The pendant is painted afterwards and starts above that
            // bead's centre, so it overlaps it.
            const double a = 0.25 + i * (M_PI - 0.5) / 6;
            c.Circle(x + std::cos(a) * h * 0.7, y - h * 0.35 + std::sin(a) * h * 0.7, h * 0.1);
        }
        c.Fill(kWhite, true);
        c.Stroke(Shade(kGold, -0.4), line * 0.6);
        c.Polygon(
            {{x, y + h * 0.2}, {x + h * 0.22, y + h * 0.5}, {x, y + h * 0.85}, {x - h * 0.22, y + h * 0.5}});
        c.Fill(kGiftGem, true);
        c.Stroke(Shade(kGiftGem, -0.5), line);
        break;
    case kGiftBookmark: // a long card with a notch at its foot and a tassel
        c.Polygon({{x - h * 0.3, y - h * 0.9},
                   {x + h * 0.3, y - h * 0.9},
                   {x + h * 0.3, y + h * 0.85},
                   {x, y + h * 0.6},
                   {x - h * 0.3, y + h * 0.85}});
        c.Fill(kGiftBookmarkGreen, true);
        c.Stroke(Shade(kGiftBookmarkGreen, -0.5), line);
        c.Circle(x, y - h * 0.6, h * 0.09);
        c.Fill(kWhite);
        Line(c, x, y - h * 0.6, x + h * 0.55, y - h * 0.95, kBad, line * 1.2);
        break;
    // ItemSymbol also sends id 2000 here, which gets the parcel like any other id without a case.
    default:
        DrawThing(c, Thing::kGift, x, y, s);
        break;
    }
}

void ItemSymbol(Canvas& c, int id, double cx, double cy, double size)
{
    static constexpr Thing kCards[] = {Thing::kStar,  Thing::kClock,   Thing::kCoin, Thing::kKey,
                                       Thing::kBell,  Thing::kBook,    Thing::kBall, Thing::kStone,
                                       Thing::kHeart, Thing::kUmbrella};
    const int n = id % 1000;
    // The order of the tests matters: cards with a picture of their own are taken out before the
    // wider test for ids below 2000, which cycles through ten stock things. Card 1031 gives n = 31
    // and so entry 1, the clock.
    if (id >= 1001 && id <= 1030) {
        CardSymbol(c, id, cx, cy, size);
    } else if (id < 2000) {
        DrawThing(c, kCards[n % std::size(kCards)], cx, cy, size);
    } else if (id <= 3000) {
        GiftSymbol(c, id, cx, cy, size);
    } else {
        // Clothes: a shirt in a colour of its own.
        const double h = size / 2;
        // Six colours are shared in turn, so 3007 has the same cloth as 3001.
        const Argb cloth = palette::kRoofs[n % 6];
        c.Polygon({{cx - h * 0.35, cy - h * 0.8},
                   {cx - h, cy - h * 0.4},
                   {cx - h * 0.75, cy},
                   {cx - h * 0.5, cy - h * 0.15},
                   {cx - h * 0.5, cy + h * 0.85},
                   {cx + h * 0.5, cy + h * 0.85},
                   {cx + h * 0.5, cy - h * 0.15},
                   {cx + h * 0.75, cy},
                   {cx + h, cy - h * 0.4},
                   {cx + h * 0.35, cy - h * 0.8}});
        c.Fill(Paint::Vertical(cy - h, cy + h, Shade(cloth, 0.35), cloth), true);
        c.Stroke(Shade(cloth, -0.5), size / 20);
        // The collar joins the two shoulder points of the outline. Its control points lie at
        // -0.45h, but the curve itself only dips to about -0.54h.
        c.MoveTo(cx - h * 0.35, cy - h * 0.8);
        c.CurveTo(cx - h * 0.2, cy - h * 0.45, cx + h * 0.2, cy - h * 0.45, cx + h * 0.35, cy - h * 0.8);
        c.Stroke(Shade(cloth, -0.5), size / 20);
    }
}

} // namespace artsheet
