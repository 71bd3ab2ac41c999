// qvplay --script on a screenshot: the event script played alone on the stage shows its own line,
// glyph for glyph where the game's font drawer draws the stage's lines: the dialogue's text box,
// 570 x 115 at (155, 445). On the stage's light band the glyphs show by their dark rims.
#include "ShotText.h"

#include "platform/Encoding.h"

#include <gtest/gtest.h>

namespace scriptshot {

constexpr shot::Box kText{155, 445, 570, 115};

bool Dark(plat::Argb p)
{
    return ((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100;
}

bool Stroke(plat::Argb p)
{
    return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200;
}

// Whether IMAGE has a pixel that TEST holds for within `reach` pixels of (x, y).
template <typename Test> bool Near(const plat::Image& image, int x, int y, int reach, Test test)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (test(shot::At(image, x + dx, y + dy))) return true;
    return false;
}

struct Rims
{
    int strokes = 0; // stroke pixels of the drawn line
    int rimmed = 0;  // of those, with a dark pixel of the screenshot beside them
    int dark = 0;    // dark pixels of the screenshot in the text box
    int stray = 0;   // of those, with no stroke of the drawn line beside them
};

Rims Compare(const plat::Image& shot, const plat::Image& drawn)
{
    Rims r;
    for (int y = kText.y; y < kText.y + kText.h; ++y)
        for (int x = kText.x; x < kText.x + kText.w; ++x) {
            if (Stroke(shot::At(drawn, x, y))) {
                ++r.strokes;
                r.rimmed += Near(shot, x, y, 2, Dark);
            }
            if (Dark(shot::At(shot, x, y))) {
                ++r.dark;
                r.stray += !Near(drawn, x, y, 3, Stroke);
            }
        }
    return r;
}

} // namespace scriptshot

// script-101.png: the sample world's script 101 ("今天先休息吧。"), played by --script 101.
TEST(ScriptShot, TheScriptPlayedAloneShowsItsOwnLine)
{
    using namespace scriptshot;
    const plat::Image shot = shot::Read(shot::Path("script-101"));
    ASSERT_FALSE(shot.pixels.empty());
    const plat::Image drawn = shot::DrawnWords(plat::Utf8ToCp950("今天先休息吧。"), kText);
    const Rims r = Compare(shot, drawn);
    ASSERT_GT(r.strokes, 100) << "the font drawer drew nothing";
    EXPECT_GE(r.rimmed * 20, r.strokes * 19) << r.rimmed << " of " << r.strokes << " stroke pixels rimmed";
    ASSERT_GT(r.dark, 100) << "no line in the text box";
    EXPECT_LE(r.stray * 20, r.dark) << r.stray << " of " << r.dark << " dark pixels away from the line";
}
