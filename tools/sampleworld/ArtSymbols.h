#pragma once
// The sample world's symbols of things and people, drawn the same wherever they are shown: the
// items' and cards' pictures and the characters' busts.
#include "art/Canvas.h"

namespace artsheet {

// The symbol of item `id` (cards 1001-1999, gifts 2001-3000, clothes 3001 on), centred on
// (cx, cy) and `size` pixels across: the same thing wherever the item is shown.
void ItemSymbol(qvart::Canvas& c, int id, double cx, double cy, double size);

// The gifts of the sample world, each drawn as what its name says (GiftSymbol), and the colours a
// check knows them by.
inline constexpr int kGiftBouquet = 2001, kGiftChocolate = 2005, kGiftHandkerchief = 2008,
                     kGiftMusicBox = 2011, kGiftPerfume = 2013, kGiftNecklace = 2019, kGiftBookmark = 2023;
inline constexpr qvart::Argb kGiftChocolateBrown = 0xFF6A3A20, kGiftLinen = 0xFFF4F4FF,
                             kGiftPerfumePink = 0xFFE070C0, kGiftGem = 0xFF3080E0,
                             kGiftBookmarkGreen = 0xFF50A070;
// Gift `id` centred on (cx, cy), `size` pixels across; a gift the world does not sell is a parcel.
void GiftSymbol(qvart::Canvas& c, int id, double cx, double cy, double size);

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
