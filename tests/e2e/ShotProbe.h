#pragma once
// What a qvplay screenshot of the sample world shows, judged against the world's own sheets: which
// animation of a template stands at a point (a lit button, a digit, a page mark), a region's colour,
// and whether text was written into a box.
#include "engine/TemplateRegistry.h"
#include "platform/Render.h"

#include <map>
#include <string>
#include <vector>

namespace shot {

// The 800 x 600 screenshot FILE; an empty image (and a test failure) when it cannot be read.
plat::Image Read(const std::string& file);

plat::Argb At(const plat::Image& shot, int x, int y);

// The mean colour of the w x h rectangle at (x, y), alpha opaque.
plat::Argb Mean(const plat::Image& shot, int x, int y, int w, int h);

// True when every channel of a and b differs by at most `tolerance`.
bool Near(plat::Argb a, plat::Argb b, int tolerance = 24);

// Pixels of the rectangle near `colour` (each channel within 24).
int PixelsNear(const plat::Image& shot, int x, int y, int w, int h, plat::Argb colour);
// Those nearly white: text of the menus' white font.
int WhitePixels(const plat::Image& shot, int x, int y, int w, int h);

struct Box
{
    int x = 0, y = 0, w = 0, h = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The smallest box holding the pixels of `area` near `colour` (each channel within 24): where a
// label of that colour stands. Empty (w = 0) when there are none.
Box Extent(const plat::Image& shot, const Box& area, plat::Argb colour);
// The smallest box holding the pixels of `area` unlike `ground` (a channel off by more than 24):
// what stands on a plain ground.
Box ExtentOn(const plat::Image& shot, const Box& area, plat::Argb ground);

// The templates and pictures of a sample world folder (its template.bin and its picture database).
class Sheets
{
public:
    explicit Sheets(const std::string& world);

    // The animation of template `key` whose frame is drawn at (x, y) (the template's offset added,
    // as the game draws it): of those whose solid pixels (alpha from 0xB0, or the most opaque
    // quarter of a faint frame) match at least half, the one that matches most; -1 when none does
    // (another picture, or nothing, stands there).
    int DrawnAnimation(const plat::Image& shot, const std::string& key, int x, int y);

    // How many of the solid pixels of that animation drawn at (x, y) match the screenshot.
    struct Match
    {
        long solid = 0, matching = 0;
    };
    Match Compare(const plat::Image& shot, const std::string& key, int animation, int x, int y);

    // The screen rectangle that the solid pixels of animation `animation` of `key` cover when it is
    // drawn at (x, y).
    Box Covers(const std::string& key, int animation, int x, int y);

    // Lays animation `animation` of `key` drawn at (x, y) over `onto` (alpha blended, clipped), as
    // the game would draw it: a picture of what a screen shows, for a person to look at.
    void Paint(plat::Image& onto, const std::string& key, int animation, int x, int y);

private:
    struct Frame
    {
        plat::Image pixels; // the frame alone
        int offsetX = 0, offsetY = 0;
        int solid = 1; // the alpha from which its pixels would be compared
    };
    const Frame& FrameOf(const std::string& key, int animation);
    int Solid(const std::string& key);

    std::string world;
    std::map<std::string, C_Template> templates;
    std::map<std::string, Frame> frames; // by key and animation
    std::map<std::string, plat::Image> pictures;
    std::map<std::string, int> solids; // by key
};

// The folder a check left its screenshots in (the environment's QV_SHOTS), its sample world in
// "world" below it, and the screenshot NAME there ("NAME.png").
std::string Work();
std::string World();
std::string Path(const std::string& name);

// The sheets of World(), read once.
Sheets& WorldSheets();

// Template `key` shows `animation` at (x, y) (-1: none of its animations stands there).
struct Drawn
{
    std::string key;
    int x, y;
    int animation;
    std::string what;
};
// Checks every `Drawn` on the screenshot NAME of the work folder.
void Check(const std::string& name, const std::vector<Drawn>& drawn);

} // namespace shot
