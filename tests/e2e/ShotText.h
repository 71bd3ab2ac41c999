#pragma once
// Labels on a qvplay screenshot of the sample world, judged against the glyphs the world's pictures
// were written with, and the description box the item pages share.
#include "ShotProbe.h"

#include <string>

namespace shot {

// Whether the UTF-8 `text`, as the sample world's pictures write their labels (the game's face,
// `height` pixels a line, in `colour`, placed on whole or half pixels), stands anywhere inside
// `within`: somewhere 19 in 20 of its glyphs' solid pixels show the colour and at most 1 in 20 of
// the clear pixels around its strokes do.
bool ShowsText(const plat::Image& shot, const Box& within, const std::string& text, int height,
               plat::Argb colour);

// WORDS (Big5) drawn into LINE by the game's font drawer, white on black, as the game's boxes and
// its stage draw their lines.
plat::Image DrawnWords(const std::string& words, const Box& line);

struct Likeness
{
    int strokes = 0;  // white pixels of the drawn words
    int matching = 0; // of those, white on the screenshot too
    int stray = 0;    // white pixels of the screenshot where the drawn words have none
};
// The drawn words against the screenshot, inside LINE.
Likeness CompareWords(const plat::Image& shot, const plat::Image& drawn, const Box& line);

// Checks the description box of an item page (the bag, the shop, the gift) on the screenshot NAME:
// the text box of 294 x 94 at (textX, 40), whose frame is the sheet MNU_2_4 drawn at (frameX, 0),
// holds a text that keeps 6 pixels from the frame, and the box stands on none of the page's
// header bands or signs.
void CheckItemTextBox(const std::string& name, int frameX, int textX);

} // namespace shot
