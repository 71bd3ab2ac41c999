/*
 * Works on pictures in two ways. Fill, Border and the text functions change an Image's pixels
 * directly, while the button and close box faces go through DrawOn, which lends part of the Image
 * to a Canvas and copies the result back. Page and Strip build new pictures instead of changing
 * one.
 */
#include "sampleworld/SampleArt.h"

#include "TextLabel.h"
#include "art/Pieces.h"
#include "platform/Encoding.h"

#include <algorithm>
#include <vector>

namespace sampleart {

std::string Big5(const std::string& utf8)
{
    return plat::Utf8ToCp950(utf8);
}

Image Blank(int w, int h, Argb fill)
{
    return {w, h, std::vector<Argb>(static_cast<size_t>(w) * h, fill)};
}

// Parts outside the picture are skipped: x = -5 with w = 20 paints columns 0 to 14. Pixels are
// replaced, not blended, so a translucent colour also overwrites the alpha.
void Fill(Image& img, int x, int y, int w, int h, Argb c)
{
    for (int j = std::max(0, y); j < y + h && j < img.height; ++j)
        for (int i = std::max(0, x); i < x + w && i < img.width; ++i)
            img.pixels[static_cast<size_t>(j) * img.width + i] = c;
}

void Border(Image& img, int x, int y, int w, int h, Argb c, int t)
{
    Fill(img, x, y, w, t, c);
    Fill(img, x, y + h - t, w, t, c);
    Fill(img, x, y, t, h, c);
    Fill(img, x + w - t, y, t, h, c);
}

void Text(Image& img, int x, int y, const std::string& utf8, int height, Argb c)
{
    qvtools::DrawBig5Text(img, x, y, Big5(utf8), height, c);
}

void Centred(Image& img, int x, int y, int w, int h, const std::string& utf8, int height, Argb c)
{
    // Measured with the same encoding and height that Text draws with, or the label would sit off
    // centre. A label wider than the rectangle gets a negative offset and spills over on both
    // sides.
    const int width = qvtools::Big5TextWidth(Big5(utf8), height);
    Text(img, x + (w - width) / 2, y + (h - height) / 2, utf8, height, c);
}

namespace {

// Draws on the w x h part of the picture at (x, y) with the drawing layer, over what is there.
template <class Draw> void DrawOn(Image& img, int x, int y, int w, int h, Draw draw)
{
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(img.width, x + w), y1 = std::min(img.height, y + h);
    if (x1 <= x0 || y1 <= y0) return;
    // The part starts as a copy of the existing pixels, since the copy back replaces everything in
    // it; starting blank would erase the background round the drawing.
    Image part = Blank(x1 - x0, y1 - y0);
    for (int j = y0; j < y1; ++j)
        std::copy_n(img.pixels.begin() + static_cast<ptrdiff_t>(j) * img.width + x0, x1 - x0,
                    part.pixels.begin() + static_cast<ptrdiff_t>(j - y0) * part.width);
    qvart::Canvas c(part);
    // Keeps (0, 0) at the asked corner even when that was cut off: with x = -10 the part starts at
    // 0 and the drawing is shifted 10 to the left.
    c.Translate(x - x0, y - y0);
    draw(c);
    part = c.ToImage();
    for (int j = y0; j < y1; ++j)
        std::copy_n(part.pixels.begin() + static_cast<ptrdiff_t>(j - y0) * part.width, x1 - x0,
                    img.pixels.begin() + static_cast<ptrdiff_t>(j) * img.width + x0);
}

} // namespace

void ButtonFace(Image& img, int x, int y, int w, int h, const std::string& label, bool lit, int height)
{
    DrawOn(img, x, y, w, h, [&](qvart::Canvas& c) {
        qvart::Button(c, 0, 0, w, h, label, lit ? qvart::ButtonState::kHover : qvart::ButtonState::kNormal,
                      height);
    });
}

void CloseBoxFace(qvart::Canvas& c, double x, double y, bool lit)
{
    qvart::Button(c, x, y, 73, 77, "", lit ? qvart::ButtonState::kHover : qvart::ButtonState::kNormal);
    // The cross spans 22 to 51, centred on the 73-wide box, and ends above the label's row at 50.
    c.MoveTo(x + 22, y + 16), c.LineTo(x + 51, y + 45);
    c.MoveTo(x + 51, y + 16), c.LineTo(x + 22, y + 45);
    c.Stroke(kWhite, 5);
    c.TextIn(x, y + 50, 73, 22, "關閉", 18, kWhite);
}

void CloseBoxFace(Image& img, int x, int y, bool lit)
{
    DrawOn(img, x, y, 73, 77, [&](qvart::Canvas& c) { CloseBoxFace(c, 0, 0, lit); });
}

Image Page(const std::string& title)
{
    qvart::Canvas c(800, 600);
    // A page opens over the board and its panel: a veil over the whole screen sets them back, so
    // that the panel's corner reads as lying behind the page's frame.
    c.Rect(0, 0, 800, 600);
    c.Fill(0x90000000);
    qvart::Window(c, 30, 40, 740, 530, title, 26);
    return c.ToImage();
}

Image Strip(int frames, int w, int h, const std::function<void(Image&, int, int, int)>& draw)
{
    Image img = Blank(w * frames, h);
    // Each callback gets the whole strip and nothing clips it to its frame, so it has to stay
    // within w pixels of the x it is given.
    for (int f = 0; f < frames; ++f) draw(img, f, f * w, 0);
    return img;
}

} // namespace sampleart
