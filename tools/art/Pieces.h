#pragma once
// Ready-made pieces of the toolkit's look, drawn on a Canvas in the palette's colours: windows,
// buttons in their states, tabs, number plates, hearts, stars, sliders and arrows.
#include "art/Canvas.h"
#include "art/Palette.h"

#include <string>

namespace qvart {

enum class ButtonState
{
    kNormal,
    kHover,
    kPressed,
    kDisabled
};

// A window: a soft shadow, a wooden rim and a paper face; with a title, a band across its top
// (or only `bandWidth` pixels of it from the left, when that is not 0).
void Window(Canvas& c, double x, double y, double w, double h, const std::string& title = "",
            int titleHeight = 24, double bandWidth = 0);
// A sunken field on paper (a text well, a list).
void Well(Canvas& c, double x, double y, double w, double h, Argb fill = palette::kPaperDeep);
// A rounded button with its label centred (textHeight 0: fitted to the button).
void Button(Canvas& c, double x, double y, double w, double h, const std::string& label, ButtonState state,
            int textHeight = 0);
// A tab: raised and paper-coloured when active, shaded behind when not.
void Tab(Canvas& c, double x, double y, double w, double h, const std::string& label, bool active,
         int textHeight = 0);
// A number or short label in a bold outlined style (digits of scores and clocks).
void Numeral(Canvas& c, double x, double y, double w, double h, const std::string& text, Argb colour,
             Argb outline = palette::kWoodDark);
void Heart(Canvas& c, double cx, double cy, double size, Argb fill = palette::kHeart);
void Star(Canvas& c, double cx, double cy, double r, Argb fill = palette::kGold);
// A slider's track across (x, y, w, h) and its knob at `at` (0..1).
void SliderTrack(Canvas& c, double x, double y, double w, double h);
void SliderKnob(Canvas& c, double cx, double cy, double r, bool lit);
// A triangle pointing left, right, up or down ('l', 'r', 'u', 'd') inside the box.
void Arrow(Canvas& c, double x, double y, double w, double h, char direction, Argb fill);
// A pointer (the arrow cursor) with its tip at (x, y), `size` pixels tall.
void Pointer(Canvas& c, double x, double y, double size, Argb fill = palette::kWhite);
// A pointing hand with its fingertip at (x, y).
void Hand(Canvas& c, double x, double y, double size);
// A wooden sign board with a label (places' names, banners).
void Sign(Canvas& c, double x, double y, double w, double h, const std::string& label, int textHeight = 0,
          Argb board = palette::kWood);
// A label that fits the box: the largest height up to `most` whose width fits w.
int FitHeight(const std::string& utf8, double w, double h, int most = 48);

} // namespace qvart
