#pragma once
// Queuing drawn pictures with their templates, for the sample world's writers that draw with the
// art layer (tools/art): a picture's name carries its frame grid ("stem-frames-columns-rows.png"),
// and a sheet's template gives each frame an animation of its own.
#include "art/Canvas.h"
#include "art/Pieces.h"

#include <string>

namespace artsheet {

// "stem-frames-columns-rows.png".
std::string GridName(const std::string& stem, int frames, int columns, int rows);

// Queues the picture and a template of `animations` one-frame animations placed by its offset.
void Sheet(const std::string& key, const std::string& picture, const plat::Image& img, int offX, int offY,
           int animations);
void Sheet(const std::string& key, const std::string& picture, const qvart::Canvas& c, int offX, int offY);

// A strip of `frames` frames of w x h, each drawn by draw(canvas, frame); one animation a frame.
template <class Draw>
void StripSheet(const std::string& key, const std::string& stem, int frames, int w, int h, int offX, int offY,
                Draw draw)
{
    Sheet(key, GridName(stem, frames, frames, 1), qvart::Strip(frames, w, h, draw), offX, offY, frames);
}

// A two-state button (normal, lit) placed by its template offset.
void ButtonSheet(const std::string& key, const std::string& stem, int x, int y, int w, int h,
                 const std::string& label, int textHeight = 0);

// Ten digit frames 0-9 of w x h.
void Digits(const std::string& key, const std::string& stem, int w, int h, qvart::Argb colour);

} // namespace artsheet

namespace artsheet {

// The symbol of item `id` (cards 1001-1999, gifts 2001-3000, clothes 3001 on), centred on
// (cx, cy) and `size` pixels across: the same thing wherever the item is shown.
void ItemSymbol(qvart::Canvas& c, int id, double cx, double cy, double size);

// A character's head and shoulders in a box: its standing figure scaled to `scale` with the head
// near the top.
void Bust(qvart::Canvas& c, int id, double x, double y, double w, double h, double scale);

// A character's bust in a round bubble of radius `r` at (cx, cy), the bubble filled with `fill` and
// ringed in `ring` `line` pixels wide: the partners' heads on the board and on the mini-map.
void BustBubble(qvart::Canvas& c, int id, double cx, double cy, double r, qvart::Argb fill, qvart::Argb ring,
                double line, double scale);

// The picture on card `id` (1001-1030) `size` pixels across: dice for the cards that move or roll,
// a thing of its own for the others.
void CardSymbol(qvart::Canvas& c, int id, double cx, double cy, double size);

// The four computer players' faces (the face composer's parts) and sets, wherever they are shown.
inline constexpr int kRivalParts[4][5] = {{4, 2, 1, 0, 1}, {6, 0, 5, 1, 3}, {1, 3, 0, 2, 2}, {2, 1, 3, 4, 6}};
inline constexpr bool kRivalMale[4] = {false, false, true, true};

} // namespace artsheet
