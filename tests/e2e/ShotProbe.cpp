/*
 * Examines saved screenshots: it measures colours in an area, and tells which animation of a
 * sprite sheet is drawn at a point. Expected pixels are cut from the sample world's own pictures
 * through its templates, and are cached along with an opacity threshold for each sheet. A
 * comparison counts the opaque pixels that agree with the shot, the best-matching animation is
 * chosen from those counts, and the list check reports each difference. Problems with input are
 * recorded as test failures and give empty results, so a test runs on after them.
 */
#include "ShotProbe.h"

#include "engine/Sprite.h"
#include "packages/ResourceArchive.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace shot {

namespace {

std::vector<uint8_t> ReadBytes(const std::string& file)
{
    // A file that cannot be opened gives an empty vector, which the callers' own checks then
    // report.
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Pixels of a sheet at least this opaque are compared (antialiased text has few wholly opaque ones;
// of a frame of thin strokes only, its most opaque quarter).
constexpr int kSolid = 0xB0;

int Channel(plat::Argb c, int shift)
{
    return static_cast<int>((c >> shift) & 0xFF);
}

} // namespace

plat::Image Read(const std::string& file)
{
    const std::vector<uint8_t> png = ReadBytes(file);
    const plat::DecodeResult decoded = plat::DecodePicture(png.data(), png.size());
    EXPECT_TRUE(decoded.ok) << file << ": " << decoded.reason;
    EXPECT_EQ(decoded.image.width, 800) << file;
    EXPECT_EQ(decoded.image.height, 600) << file;
    // A shot of the wrong size is dropped altogether, since the tests' positions assume 800 x 600.
    // The empty image then reads as 0 at every point.
    if (!decoded.ok || decoded.image.width != 800 || decoded.image.height != 600) return {};
    return decoded.image;
}

plat::Argb At(const plat::Image& shot, int x, int y)
{
    // Points outside the shot read as 0, so an area may hang over an edge. The parts outside then
    // count as black in a mean or a colour search.
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return 0;
    return shot.pixels[static_cast<size_t>(y) * shot.width + x];
}

plat::Argb Mean(const plat::Image& shot, int x, int y, int w, int h)
{
    long sum[3] = {0, 0, 0};
    long n = 0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            const plat::Argb c = At(shot, px, py);
            // k of 0, 1 and 2 gives shifts of 16, 8 and 0: red, green, blue. Alpha is left out and
            // the result is made opaque.
            for (int k = 0; k < 3; ++k) sum[k] += Channel(c, 16 - 8 * k);
            ++n;
        }
    // An empty area gives 0, which differs from opaque black, 0xFF000000.
    if (n == 0) return 0;
    return 0xFF000000u | static_cast<plat::Argb>(sum[0] / n) << 16 |
           static_cast<plat::Argb>(sum[1] / n) << 8 | static_cast<plat::Argb>(sum[2] / n);
}

bool Near(plat::Argb a, plat::Argb b, int tolerance)
{
    // Alpha is not compared, and a difference equal to the tolerance still counts as near.
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    return true;
}

int PixelsNear(const plat::Image& shot, int x, int y, int w, int h, plat::Argb colour)
{
    int n = 0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) n += Near(At(shot, px, py), colour, 24);
    return n;
}

int WhitePixels(const plat::Image& shot, int x, int y, int w, int h)
{
    // With the tolerance of 24, a pixel counts as white when each of its three colours is 231 or
    // more.
    return PixelsNear(shot, x, y, w, h, 0xFFFFFFFF);
}

namespace {

// The smallest box holding the pixels of `area` whose nearness to `colour` is `near`.
Box ExtentOf(const plat::Image& shot, const Box& area, plat::Argb colour, bool near)
{
    // The box starts inside out, so the first hit sets all four edges. Without a hit the right
    // edge stays left of the left one, and an empty box is returned.
    int left = area.x + area.w, top = area.y + area.h, right = area.x - 1, bottom = area.y - 1;
    for (int py = area.y; py < area.y + area.h; ++py)
        for (int px = area.x; px < area.x + area.w; ++px)
            if (Near(At(shot, px, py), colour) == near) {
                left = std::min(left, px);
                right = std::max(right, px);
                top = std::min(top, py);
                bottom = std::max(bottom, py);
            }
    if (right < left) return {};
    // The edges are the outermost hits themselves, hence the added 1: hits from 10 to 12 are 3
    // wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace

Box Extent(const plat::Image& shot, const Box& area, plat::Argb colour)
{
    return ExtentOf(shot, area, colour, true);
}

Box ExtentOn(const plat::Image& shot, const Box& area, plat::Argb ground)
{
    // Finds whatever stands out from a plain ground, as the box of the pixels that are not near
    // its colour.
    return ExtentOf(shot, area, ground, false);
}

Sheets::Sheets(const std::string& folder) : world(folder)
{
    const std::vector<uint8_t> bytes = ReadBytes(world + "/data/template/template.bin");
    // Parsing returns the reason for a failure, and an empty one means success.
    const std::string why = C_TemplateRegistry::Parse(bytes.data(), bytes.size(), templates);
    EXPECT_EQ(why, "") << world;
}

const Sheets::Frame& Sheets::FrameOf(const std::string& key, int animation)
{
    const std::string id = key + "#" + std::to_string(animation);
    if (auto it = frames.find(id); it != frames.end()) return it->second;
    // The entry is made before anything can fail, so a missing template or animation is cached as
    // an empty frame and is reported once instead of at each use.
    Frame& frame = frames[id];
    const auto t = templates.find(key);
    EXPECT_NE(t, templates.end()) << "the sample world has no template " << key;
    if (t == templates.end()) return frame;
    const C_Template& tmpl = t->second;
    EXPECT_LT(animation, tmpl.animationCount) << key;
    if (animation >= tmpl.animationCount) return frame;
    auto picture = pictures.find(tmpl.texture);
    // A sheet is read and decoded once for all its frames. A picture that fails to decode is
    // stored as well, and its frames come out with no pixels.
    if (picture == pictures.end()) {
        C_ResourceArchive archive(world + "/orv", 1);
        const uint8_t* data = archive.ReadEntry("./images/" + tmpl.texture);
        EXPECT_NE(data, nullptr) << tmpl.texture;
        plat::DecodeResult decoded;
        if (data) decoded = plat::DecodePicture(data, static_cast<size_t>(archive.EntrySize()));
        EXPECT_TRUE(decoded.ok) << tmpl.texture << ": " << decoded.reason;
        picture = pictures.emplace(tmpl.texture, decoded.image).first;
    }
    const plat::Image& all = picture->second;
    const C_Sprite::Grid grid = C_Sprite::GridFromName(tmpl.texture);
    const int w = all.width / std::max(1, grid.columns), h = all.height / std::max(1, grid.rows);
    int n = tmpl.firstFrame[animation];
    if (n < 0 || n >= grid.total) n = 0; // as the sprite shows an unknown frame
    // Frames are counted along the rows: with 4 columns, frame 6 is in column 2 of row 1, both
    // from 0.
    const int left = (n % grid.columns) * w, top = (n / grid.columns) * h;
    frame.offsetX = tmpl.offsetX;
    frame.offsetY = tmpl.offsetY;
    frame.pixels.width = w;
    frame.pixels.height = h;
    frame.pixels.pixels.resize(static_cast<size_t>(w) * h);
    int mostOpaque = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const plat::Argb p = all.pixels[static_cast<size_t>(top + y) * all.width + left + x];
            frame.pixels.pixels[static_cast<size_t>(y) * w + x] = p;
            mostOpaque = std::max(mostOpaque, static_cast<int>(p >> 24));
        }
    // A frame with a fully opaque pixel would give 191 and is capped at 0xB0, which is 176; one
    // that peaks at 100 gives 75. The lower limit of 1 keeps wholly transparent pixels from ever
    // counting.
    frame.solid = std::max(1, std::min(kSolid, mostOpaque * 3 / 4));
    return frame;
}

int Sheets::Solid(const std::string& key)
{
    // One threshold for all of a sheet's frames, so that their matches compare.
    if (auto known = solids.find(key); known != solids.end()) return known->second;
    const auto t = templates.find(key);
    int solid = kSolid;
    // The lowest threshold of the sheet's frames wins: one faint frame that peaks at 100 brings
    // them all down to 75. An unknown template keeps the default.
    for (int a = 0; t != templates.end() && a < t->second.animationCount; ++a)
        solid = std::min(solid, FrameOf(key, a).solid);
    solids[key] = solid;
    return solid;
}

Sheets::Match Sheets::Compare(const plat::Image& shot, const std::string& key, int animation, int x, int y)
{
    const Frame& f = FrameOf(key, animation);
    // This call may load more frames while `f` is in use, so the frame cache must be a container
    // whose references survive insertions.
    const int solid = Solid(key);
    Match m;
    for (int py = 0; py < f.pixels.height; ++py)
        for (int px = 0; px < f.pixels.width; ++px) {
            const plat::Argb p = f.pixels.pixels[static_cast<size_t>(py) * f.pixels.width + px];
            const int sx = x + f.offsetX + px, sy = y + f.offsetY + py;
            const int alpha = static_cast<int>(p >> 24);
            // Pixels that fall off the shot are left out of both counts, so a sprite partly off
            // screen is judged by what can be seen of it. The tolerance below grows with
            // transparency: 3 at alpha 255, 58 at alpha 200.
            if (alpha < solid || sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height) continue;
            ++m.solid;
            // Blended over anything, a pixel of alpha a lies within 255 - a of its own colour.
            m.matching += Near(p, At(shot, sx, sy), 255 - alpha + 3);
        }
    return m;
}

int Sheets::DrawnAnimation(const plat::Image& shot, const std::string& key, int x, int y)
{
    const auto t = templates.find(key);
    EXPECT_NE(t, templates.end()) << "the sample world has no template " << key;
    if (t == templates.end() || shot.pixels.empty()) return -1;
    // Of the animations that match half of their opaque pixels (the pointer may stand over a small
    // button, faces and text over a page), the one that matches most pixels: a digit "1" may lie
    // wholly within a drawn "4", but it matches fewer of them.
    int best = -1;
    long bestMatching = 0;
    for (int a = 0; a < t->second.animationCount; ++a) {
        const Match m = Compare(shot, key, a, x, y);
        // Exactly half is enough: 40 solid pixels need 20 that match.
        if (m.solid == 0 || m.matching * 2 < m.solid) continue;
        // On a tie the lower animation number stays.
        if (m.matching > bestMatching) {
            bestMatching = m.matching;
            best = a;
        }
    }
    return best;
}

std::string Work()
{
    const char* work = std::getenv("QV_SHOTS");
    EXPECT_NE(work, nullptr) << "QV_SHOTS names no folder: the qvplay checks run these tests on their shots";
    return work ? work : "";
}

std::string World()
{
    return Work() + "/world";
}

std::string Path(const std::string& name)
{
    return Work() + "/" + name + ".png";
}

Sheets& WorldSheets()
{
    // Built on the first call and kept for the whole run, so the tests share the decoded sheets.
    // QV_SHOTS has to be set before that call.
    static Sheets sheets(World());
    return sheets;
}

void Check(const std::string& name, const std::vector<Drawn>& drawn)
{
    const plat::Image image = Read(Path(name));
    for (const Drawn& d : drawn) {
        // An expected animation of -1 means that nothing of the sheet should be drawn there, which
        // is also what the search returns when nothing matches.
        const int shown = WorldSheets().DrawnAnimation(image, d.key, d.x, d.y);
        if (shown == d.animation) continue;
        // The counts in the message are for the expected animation, or for the one found when none
        // was expected.
        const Sheets::Match m =
            WorldSheets().Compare(image, d.key, d.animation < 0 ? shown : d.animation, d.x, d.y);
        ADD_FAILURE() << name << ": " << d.what << " (" << d.key << " at " << d.x << "," << d.y << "): shows "
                      << shown << " where " << d.animation << " was expected; " << m.matching << " of "
                      << m.solid << " pixels of " << (d.animation < 0 ? shown : d.animation) << " match";
    }
}

Box Sheets::Covers(const std::string& key, int animation, int x, int y)
{
    const Frame& f = FrameOf(key, animation);
    const int solid = Solid(key);
    // Uses the same threshold as the comparison, so the box holds just the pixels that would be
    // compared. It is in screen positions and is not clipped to any shot; a frame without solid
    // pixels gives an empty box.
    int left = f.pixels.width, top = f.pixels.height, right = -1, bottom = -1;
    for (int py = 0; py < f.pixels.height; ++py)
        for (int px = 0; px < f.pixels.width; ++px)
            if (static_cast<int>(f.pixels.pixels[static_cast<size_t>(py) * f.pixels.width + px] >> 24) >=
                solid) {
                left = std::min(left, px);
                right = std::max(right, px);
                top = std::min(top, py);
                bottom = std::max(bottom, py);
            }
    if (right < 0) return {};
    return {x + f.offsetX + left, y + f.offsetY + top, right - left + 1, bottom - top + 1};
}

void Sheets::Paint(plat::Image& onto, const std::string& key, int animation, int x, int y)
{
    // Changes the image in place, so sprites have to be painted from back to front. Parts outside
    // the image are skipped.
    const Frame& f = FrameOf(key, animation);
    for (int py = 0; py < f.pixels.height; ++py)
        for (int px = 0; px < f.pixels.width; ++px) {
            const int sx = x + f.offsetX + px, sy = y + f.offsetY + py;
            if (sx < 0 || sy < 0 || sx >= onto.width || sy >= onto.height) continue;
            const plat::Argb top = f.pixels.pixels[static_cast<size_t>(py) * f.pixels.width + px];
            plat::Argb& under = onto.pixels[static_cast<size_t>(sy) * onto.width + sx];
            const unsigned a = top >> 24;
            plat::Argb mixed = 0xFF000000;
            for (int shift : {0, 8, 16}) {
                const unsigned t = (top >> shift) & 0xFF, u = (under >> shift) & 0xFF;
                // Mixes by alpha in whole numbers: 200 over 100 at alpha 128 gives 38300 / 255,
                // which is 150. The result is opaque whatever the alpha was below.
                mixed |= ((t * a + u * (255 - a)) / 255) << shift;
            }
            under = mixed;
        }
}

} // namespace shot
