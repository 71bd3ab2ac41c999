/*
 * Draws interface parts with paths, gradients and text on the Canvas passed in; nothing is kept
 * between calls. Painting runs from back to front, with shadow or underside first and label last,
 * so the order of steps decides what shows on top. Fill is passed true where the same outline is
 * stroked afterwards. Button, Tab and Sign turn to FitHeight when no text height is given, while
 * Numeral uses it on each call.
 */
#include "art/Pieces.h"

#include <algorithm>
#include <cmath>

namespace qvart {

using namespace palette;

// Starts at 70 percent of the box height or at `most`, whichever is smaller, and steps down until
// the measured width leaves 6 pixels spare. A box 45 high starts at 31, and if that fits the
// result is 30. The search stops at 8, so a long label in a narrow box comes back at 8 and can
// still be wider than the box.
int FitHeight(const std::string& utf8, double w, double h, int most)
{
    int height = std::min<int>(most, static_cast<int>(h * 0.7));
    while (height > 8 && Canvas::TextWidth(utf8, height) > w - 6) --height;
    return std::max(height, 8) & ~1; // even heights: a Big5 character is two half cells
}

void Window(Canvas& c, double x, double y, double w, double h, const std::string& title, int titleHeight,
            double bandWidth)
{
    // Corner and rim both follow the shorter side within limits. A 100 by 40 window gets a radius
    // of 10 and a rim of 3, so the paper's radius is 7; at 400 by 300 they are 14, 8 and 6.
    const double r = std::min(14.0, std::min(w, h) / 4);
    c.Shadow(x + 3, y + 4, w, h, r, 5, kShadow);
    c.RoundRect(x, y, w, h, r);
    c.Fill(Paint::Vertical(y, y + h, Shade(kWood, 0.15), kWoodDark));
    const double rim = std::max(3.0, std::min(8.0, std::min(w, h) / 16));
    c.RoundRect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, std::max(2.0, r - rim));
    c.Fill(Paint::Vertical(y, y + h, kPaper, Mix(kPaper, kPaperDeep, 0.6)));
    // The title is drawn at the given height without fitting, so the caller has to choose one that
    // suits the width.
    if (!title.empty()) {
        const double band = titleHeight + 10;
        c.RoundRect(x + rim + 6, y + rim + 6, bandWidth > 0 ? bandWidth : w - 2 * rim - 12, band, 6);
        c.Fill(Paint::Vertical(y, y + band, Shade(kButton, 0.2), kButton));
        c.Text(x + rim + 18, y + rim + 11, title, titleHeight, kWhite, Align::kLeft, 1.5,
               Shade(kButton, -0.5));
    }
}

void Well(Canvas& c, double x, double y, double w, double h, Argb fill)
{
    c.RoundRect(x, y, w, h, std::min(6.0, h / 3));
    c.Fill(fill, true);
    c.Stroke(Shade(fill, -0.35), 1.5);
}

void Button(Canvas& c, double x, double y, double w, double h, const std::string& label, ButtonState state,
            int textHeight)
{
    Argb face = kButton, top = kButtonTop, ink = kWhite;
    double sink = 0;
    switch (state) {
    case ButtonState::kNormal:
        break;
    case ButtonState::kHover:
        face = kLit;
        top = kLitTop;
        break;
    case ButtonState::kPressed:
        face = kPressed;
        top = kLit;
        sink = 2;
        break;
    case ButtonState::kDisabled:
        face = kDisabled;
        top = Shade(kDisabled, 0.3);
        ink = Shade(kDisabled, 0.6);
        break;
    }
    const double r = std::min(10.0, h / 3);
    // The dark underside shows for 3 pixels below the face, which ends at y + h - 3. When pressed
    // it is left out and the face moves down by 2 together with the label, so the button looks
    // pushed in.
    if (state != ButtonState::kPressed) {
        c.RoundRect(x + 1, y + 3, w - 2, h - 3, r);
        c.Fill(Shade(face, -0.45));
    }
    c.RoundRect(x + 1, y + 1 + sink, w - 2, h - 4, r);
    c.Fill(Paint::Vertical(y, y + h - 3, top, face), true);
    c.Stroke(Shade(face, -0.5), 1.5);
    if (label.empty()) return;
    const int th = textHeight > 0 ? textHeight : FitHeight(label, w - 4, h - 4, 28);
    c.TextIn(x, y + sink - 1, w, h - 2, label, th, ink, state == ButtonState::kDisabled ? 0 : 1.2,
             Shade(face, -0.55));
}

void Tab(Canvas& c, double x, double y, double w, double h, const std::string& label, bool active,
         int textHeight)
{
    const double r = std::min(10.0, h / 3);
    // Just the top corners are rounded; the square bottom lets the tab stand on a panel. With y
    // running down, pi is the left end of an arc and 1.5 pi its top.
    c.MoveTo(x, y + h);
    c.LineTo(x, y + r);
    c.Arc(x + r, y + r, r, M_PI, 1.5 * M_PI);
    c.Arc(x + w - r, y + r, r, 1.5 * M_PI, 2 * M_PI);
    c.LineTo(x + w, y + h);
    c.Close();
    const Argb face = active ? kPaper : Shade(kPaperDeep, -0.12);
    c.Fill(Paint::Vertical(y, y + h, active ? kWhite : face, face), true);
    c.Stroke(kWood, 2);
    if (active) {
        c.Rect(x + 8, y + 3, w - 16, 3);
        c.Fill(kLit);
    }
    const int th = textHeight > 0 ? textHeight : FitHeight(label, w - 8, h - 6, 24);
    c.TextIn(x, y + 1, w, h, label, th, active ? kInk : kInkSoft);
}

void Numeral(Canvas& c, double x, double y, double w, double h, const std::string& text, Argb colour,
             Argb outline)
{
    // The 2 added here offsets part of FitHeight's margin of 6, so digits may fill all but 4
    // pixels of the width. The limit of h does not bind, since the search starts at 0.7 h.
    const int th = FitHeight(text, w + 2, h, static_cast<int>(h));
    c.TextIn(x, y, w, h, text, th, colour, std::max(1.0, th / 14.0), outline);
}

void Heart(Canvas& c, double cx, double cy, double s, Argb fill)
{
    const double h = s / 2;
    // Two mirrored curves run from the bottom tip up to the notch and back. With s = 40 the tip is
    // 18 below the centre and the notch 9 above it.
    c.MoveTo(cx, cy + h * 0.9);
    c.CurveTo(cx - h * 1.3, cy + h * 0.1, cx - h * 1.0, cy - h * 1.1, cx, cy - h * 0.45);
    c.CurveTo(cx + h * 1.0, cy - h * 1.1, cx + h * 1.3, cy + h * 0.1, cx, cy + h * 0.9);
    c.Close();
    c.Fill(Paint::Radial(cx - h * 0.3, cy - h * 0.3, s, Shade(fill, 0.4), fill), true);
    c.Stroke(Shade(fill, -0.45), std::max(1.0, s / 14));
}

void Star(Canvas& c, double cx, double cy, double r, Argb fill)
{
    std::vector<std::pair<double, double>> points;
    // Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it. Starting at
    // -pi / 2 puts the first tip straight up.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        points.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    c.Polygon(points);
    c.Fill(fill, true);
    c.Stroke(Shade(fill, -0.4), std::max(1.0, r / 8));
}

void SliderTrack(Canvas& c, double x, double y, double w, double h)
{
    c.RoundRect(x, y, w, h, h / 2);
    c.Fill(Paint::Vertical(y, y + h, Shade(kWoodDark, -0.2), kWood), true);
    c.Stroke(kWoodDark, 1);
    // The eleven ticks spread between the centres of the rounded ends and hang 4 pixels below the
    // box. A track 200 by 10 has them 19 apart, from x + 5 to x + 195; a knob needs the same
    // mapping for its cx to stand on a tick.
    for (int i = 0; i <= 10; ++i) {
        const double tx = x + h / 2 + (w - h) * i / 10.0;
        c.Rect(tx - 0.5, y + h, 1, 4);
        c.Fill(kInkSoft);
    }
}

void SliderKnob(Canvas& c, double cx, double cy, double r, bool lit)
{
    c.Circle(cx, cy + 1.5, r);
    c.Fill(kShadow);
    c.Circle(cx, cy, r);
    c.Fill(Paint::Radial(cx - r / 3, cy - r / 3, r * 1.5, kWhite, lit ? kLit : kButton), true);
    c.Stroke(Shade(lit ? kLit : kButton, -0.5), 1.5);
}

void Arrow(Canvas& c, double x, double y, double w, double h, char d, Argb fill)
{
    const double cx = x + w / 2, cy = y + h / 2, rx = w * 0.32, ry = h * 0.32;
    switch (d) {
    case 'l':
        c.Polygon({{cx - rx, cy}, {cx + rx, cy - ry}, {cx + rx, cy + ry}});
        break;
    case 'r':
        c.Polygon({{cx + rx, cy}, {cx - rx, cy - ry}, {cx - rx, cy + ry}});
        break;
    case 'u':
        c.Polygon({{cx, cy - ry}, {cx - rx, cy + ry}, {cx + rx, cy + ry}});
        break;
    // Both 'd' and an unknown letter end here and point down.
    default:
        c.Polygon({{cx, cy + ry}, {cx - rx, cy - ry}, {cx + rx, cy - ry}});
        break;
    }
    c.Fill(fill, true);
    c.Stroke(Shade(fill, -0.5), 1.5);
}

void Pointer(Canvas& c, double x, double y, double size, Argb fill)
{
    // The outline is laid out in units of a twentieth of the size. At size 40 a unit is 2 pixels
    // and the lowest corner lies 38 below the tip.
    const double s = size / 20;
    c.Polygon({{x, y},
               {x, y + 16 * s},
               {x + 4 * s, y + 12.5 * s},
               {x + 7 * s, y + 19 * s},
               {x + 9.5 * s, y + 18 * s},
               {x + 6.8 * s, y + 11.8 * s},
               {x + 11.5 * s, y + 11.5 * s}});
    c.Fill(fill, true);
    c.Stroke(kInk, std::max(1.0, 1.4 * s));
}

void Hand(Canvas& c, double x, double y, double size)
{
    const double s = size / 24;
    // The pointing finger up from (x, y), the fist below it.
    c.RoundRect(x - 2.5 * s, y, 5 * s, 12 * s, 2.5 * s);
    // The fist starts at 9 units and the finger ends at 12; this overlap joins them in one fill.
    c.RoundRect(x - 6 * s, y + 9 * s, 14 * s, 13 * s, 4 * s);
    c.Fill(kSkins[0], true);
    c.Stroke(kInk, std::max(1.0, 1.3 * s));
    for (int i = 0; i < 2; ++i) {
        c.MoveTo(x + (1 + 3 * i) * s, y + 11 * s);
        c.LineTo(x + (1 + 3 * i) * s, y + 15 * s);
    }
    c.Stroke(kInk, std::max(1.0, s));
}

void Sign(Canvas& c, double x, double y, double w, double h, const std::string& label, int textHeight,
          Argb board)
{
    c.RoundRect(x, y, w, h, std::min(6.0, h / 4));
    c.Fill(Paint::Vertical(y, y + h, Shade(board, 0.2), Shade(board, -0.15)), true);
    c.Stroke(Shade(board, -0.55), 2);
    c.RoundRect(x + 4, y + 4, w - 8, h - 8, std::min(4.0, h / 5));
    c.Stroke(WithAlpha(Shade(board, 0.45), 0xA0), 1);
    if (label.empty()) return;
    const int th = textHeight > 0 ? textHeight : FitHeight(label, w - 10, h - 6, 40);
    c.TextIn(x, y, w, h, label, th, kPaper, 1.2, Shade(board, -0.6));
}

} // namespace qvart
