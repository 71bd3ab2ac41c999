#pragma once
// The sample world's symbols of things and people, drawn the same wherever they are shown: the
// items' and cards' pictures and the characters' busts.
#include "art/Canvas.h"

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

} // namespace artsheet
