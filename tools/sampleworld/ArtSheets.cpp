#include "sampleworld/ArtSheets.h"

#include "SampleWorld.h"

namespace artsheet {

using namespace qvart;

std::string GridName(const std::string& stem, int frames, int columns, int rows)
{
    return stem + "-" + std::to_string(frames) + "-" + std::to_string(columns) + "-" + std::to_string(rows) +
           ".png";
}

void Sheet(const std::string& key, const std::string& picture, const plat::Image& img, int offX, int offY,
           int animations)
{
    AddSampleImage(picture, img);
    qvtools::TemplateRecord record{key, picture, offX, offY, {}};
    for (int i = 0; i < animations; ++i) record.animations.push_back({i, i, 0.0f});
    AddSampleTemplate(record);
}

void Sheet(const std::string& key, const std::string& picture, const Canvas& c, int offX, int offY)
{
    Sheet(key, picture, c.ToImage(), offX, offY, 1);
}

void ButtonSheet(const std::string& key, const std::string& stem, int x, int y, int w, int h,
                 const std::string& label, int textHeight)
{
    StripSheet(key, stem, 2, w, h, x, y, [&](Canvas& c, int f) {
        Button(c, 0, 0, w, h, label, f == 1 ? ButtonState::kHover : ButtonState::kNormal, textHeight);
    });
}

void Digits(const std::string& key, const std::string& stem, int w, int h, Argb colour)
{
    StripSheet(key, stem, 10, w, h, 0, 0, [&](Canvas& c, int f) {
        c.TextIn(0, 0, w, h, std::to_string(f), (h - 2) & ~1, colour, 1, palette::kWhite);
    });
}

} // namespace artsheet

#include "art/Things.h"

namespace artsheet {

void ItemSymbol(Canvas& c, int id, double cx, double cy, double size)
{
    static constexpr Thing kCards[] = {Thing::kStar,  Thing::kClock,   Thing::kCoin, Thing::kKey,
                                       Thing::kBell,  Thing::kBook,    Thing::kBall, Thing::kStone,
                                       Thing::kHeart, Thing::kUmbrella};
    static constexpr Thing kGifts[] = {Thing::kFlower, Thing::kCandy, Thing::kGift, Thing::kCup,
                                       Thing::kApple,  Thing::kBook,  Thing::kBell, Thing::kFish};
    const int n = id % 1000;
    if (id < 2000) {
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
