#pragma once
// People in the sample world's style: faces built from the face composer's five parts (each part a
// layer of its own, drawn on a 120 x 130 face box) and standing figures for the stage's portraits.
#include "art/Canvas.h"

namespace qvart {

// The face box the parts are drawn on.
inline constexpr int kFaceWidth = 120;
inline constexpr int kFaceHeight = 130;
// Variants of each part: hair, eyes, nose, mouth, clothes.
inline constexpr int kFacePartVariants[5] = {10, 5, 8, 5, 7};

// The face's layers; `male` picks the sheet set (a squarer jaw, no blush).
void FaceBase(Canvas& c, bool male, Argb skin, bool backing = true);
void FaceHair(Canvas& c, int variant, bool male);
void FaceEyes(Canvas& c, int variant);
void FaceNose(Canvas& c, int variant);
void FaceMouth(Canvas& c, int variant);
void FaceClothes(Canvas& c, int variant);
// Hair in a given colour (the hair layer takes its colour from the variant).
void FaceHairIn(Canvas& c, int style, Argb colour, bool male);

// Part `part` (0-4: hair, eyes, nose, mouth, clothes) in variant `variant`: the composer's layer
// k = part + 1, wherever a player's composed face is shown.
void FacePart(Canvas& c, int part, int variant, bool male);

// A whole face in the composer's layer order: base, nose, eyes, clothes, mouth, hair.
void Face(Canvas& c, bool male, const int parts[5]);

enum class Pose
{
    kCalm,
    kHappy,    // smiling, one hand raised
    kSurprised // eyes wide, mouth open, hands up
};

struct Look
{
    bool male = false;
    int hair = 0; // style 0-9
    Argb hairColour = 0xFF2A1E18;
    Argb skin = 0xFFF8DCC4;
    Argb clothes = 0xFF4070D0;
};

// A standing figure centred on x = cx, `bottom` its lowest row: the head round (cx, 130), the coat
// in `look.clothes` as one solid block from x cx-60 to cx+60 (exclusive) from y 200 down, with
// straight sides below y 250 and nothing drawn across it between y 300 and 400 (so that its colour
// can be found at its edges), the sleeves a shade darker beside it, the pose in the arms and the face.
void Figure(Canvas& c, double cx, double bottom, const Look& look, Pose pose);

// A figure's head alone, on the face box (kFaceWidth x kFaceHeight): the face composer's base, nose,
// eyes, mouth and the hair of `look`, with the expression of `pose`. The dialogue window's faces
// are drawn with it, so that a face and its speaker's figure look the same.
void FigureHead(Canvas& c, const Look& look, Pose pose);

// The portrait doll's outfits: outfit `style` 0-9 (its number within its kind) as a garment of its
// own over the doll's body, the neck's middle at (cx, 152), the shoulders at y 200 and the hem at
// y 440: 0 a T-shirt, 1 a sweater, 2 a tracksuit, 3 a suit with a tie, 4 a hoodie, 5 a vest over a
// shirt, 6 overalls, 7 a dress (a shirt with a collar for boys), 8 formal wear (a gown, a tuxedo),
// 9 the school uniform (a sailor uniform with a skirt for girls, a jacket with a stand collar for
// boys). Nothing is written on them.
void DollOutfit(Canvas& c, double cx, int style, bool female);
// The colour of outfit `style` at its chest, 30 below the neck: what a person sees it by.
Argb DollOutfitColour(int style);
// The girls' sailor uniform's scarf knot, a 16 x 16 square centred on (cx, kDollKnotY).
inline constexpr double kDollKnotY = 214;
inline constexpr Argb kDollScarf = 0xFFD83838;
// The doll's legs: a boy's trousers, and everyone's shoes.
inline constexpr Argb kDollTrousers = 0xFF2E3A56;
inline constexpr Argb kDollShoes = 0xFF4A3024;

} // namespace qvart
