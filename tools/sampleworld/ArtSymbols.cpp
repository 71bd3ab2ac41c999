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

void Bust(Canvas& c, int id, double x, double y, double w, double h, double scale)
{
    c.Save();
    c.Rect(x, y, w, h);
    c.Clip();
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
    c.Circle(cx, cy, r - 1);
    c.Clip();
    Bust(c, id, cx - r, cy - r + 1, 2 * r, 2 * r + 2, scale);
    c.Restore();
}

void CardSymbol(Canvas& c, int id, double cx, double cy, double size)
{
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
    DrawThing(c, kOthers[std::clamp(n, 0, 30)], cx, cy, size * 0.8);
}

void ItemSymbol(Canvas& c, int id, double cx, double cy, double size)
{
    static constexpr Thing kCards[] = {Thing::kStar,  Thing::kClock,   Thing::kCoin, Thing::kKey,
                                       Thing::kBell,  Thing::kBook,    Thing::kBall, Thing::kStone,
                                       Thing::kHeart, Thing::kUmbrella};
    static constexpr Thing kGifts[] = {Thing::kFlower, Thing::kCandy, Thing::kGift, Thing::kCup,
                                       Thing::kApple,  Thing::kBook,  Thing::kBell, Thing::kFish};
    const int n = id % 1000;
    if (id >= 1001 && id <= 1030) {
        CardSymbol(c, id, cx, cy, size);
    } else if (id < 2000) {
        DrawThing(c, kCards[n % std::size(kCards)], cx, cy, size);
    } else if (id <= 3000) {
        DrawThing(c, kGifts[n % std::size(kGifts)], cx, cy, size);
    } else {
        // Clothes: a shirt in a colour of its own.
        const double h = size / 2;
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
        c.MoveTo(cx - h * 0.35, cy - h * 0.8);
        c.CurveTo(cx - h * 0.2, cy - h * 0.45, cx + h * 0.2, cy - h * 0.45, cx + h * 0.35, cy - h * 0.8);
        c.Stroke(Shade(cloth, -0.5), size / 20);
    }
}

} // namespace artsheet
