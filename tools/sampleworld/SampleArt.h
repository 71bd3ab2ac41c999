#pragma once
// Drawing in pixels on whole pictures for the sample world's writers: filled and framed rectangles,
// Big5 labels, and button faces and pages in the drawing layer's style (tools/art). Queuing them
// with their templates is ArtSheets.h's.
#include "art/Palette.h"
#include "platform/Render.h"

#include <functional>
#include <string>

namespace qvart {
class Canvas;
}

namespace sampleart {

using plat::Argb;
using plat::Image;

inline constexpr Argb kInk = qvart::palette::kInk;
inline constexpr Argb kWhite = qvart::palette::kWhite;
inline constexpr Argb kPaper = (qvart::palette::kPaper & 0xFFFFFF) | 0xE0000000;
inline constexpr Argb kButton = qvart::palette::kButton;
inline constexpr Argb kLit = qvart::palette::kLit;
inline constexpr Argb kFrame = qvart::palette::kWood;

std::string Big5(const std::string& utf8);
Image Blank(int w, int h, Argb fill = 0);
void Fill(Image& img, int x, int y, int w, int h, Argb c);
void Border(Image& img, int x, int y, int w, int h, Argb c, int t = 2);
// A UTF-8 label drawn in Big5 with its top-left corner at (x, y).
void Text(Image& img, int x, int y, const std::string& utf8, int height = 20, Argb c = kInk);
// Text centred in the rectangle.
void Centred(Image& img, int x, int y, int w, int h, const std::string& utf8, int height = 20,
             Argb c = kWhite);
// A button face with its label: normal or lit.
void ButtonFace(Image& img, int x, int y, int w, int h, const std::string& label, bool lit, int height = 20);
// The close box of the item and menu pages, 73 x 77 at (x, y): a cross over its label, normal or
// lit (both read as a working button).
void CloseBoxFace(qvart::Canvas& c, double x, double y, bool lit);
void CloseBoxFace(Image& img, int x, int y, bool lit);
// A page over the pattern background: a translucent sheet with its title.
Image Page(const std::string& title);
// `frames` frames of w x h side by side; `draw` paints frame f at (ox, oy).
Image Strip(int frames, int w, int h, const std::function<void(Image&, int, int, int)>& draw);
} // namespace sampleart
