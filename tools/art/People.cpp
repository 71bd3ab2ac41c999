/*
 * Draws people as vector paths on a canvas: layered faces, standing figures, and garments for a
 * doll. A face is painted back to front on the 120 x 130 face box, and each layer relies on the
 * later ones to hide its joins. FigureHead reuses the same layers with a look and a pose, and
 * Figure scales that head onto a body with arms and a coat. DollOutfit works apart from the faces,
 * tracing a shared garment outline, shading it and adding trims per style. No state is kept here
 * between calls; what passes from step to step is the canvas's current path and transform, so the
 * order of calls matters.
 */
#include "art/People.h"

#include "art/Palette.h"

#include <algorithm>
#include <cmath>

namespace qvart {

using namespace palette;

namespace {

// Figure writes this value and kEyeY as the literals 60 and 62 when it places the head, so a
// change here has to be made there as well.
constexpr double kCx = 60;     // the face's centre line
constexpr double kEyeY = 62;   // eye line
constexpr double kEyeDx = 15;  // eye distance from the centre
constexpr double kMouthY = 89; // mouth line

// Works on the path just traced. Passing true to Fill leaves that path in place for the Stroke
// that follows, which takes a darker shade of the same colour as its edge.
void Outline(Canvas& c, Argb fill, double width = 1.6)
{
    c.Fill(fill, true);
    c.Stroke(Shade(fill, -0.55), width);
}

// The ears are finished first so that the head's fill covers their inner parts: the left ear spans
// x 20 to 32, while the head's edge lies near x 26.
void Head(Canvas& c, bool male, Argb skin)
{
    // Ears, then the head: rounder and softer for the girls' set.
    c.Ellipse(kCx - 34, 64, 6, 9);
    c.Ellipse(kCx + 34, 64, 6, 9);
    Outline(c, skin, 1.4);
    if (male) {
        c.MoveTo(kCx - 34, 50);
        c.CurveTo(kCx - 36, 14, kCx + 36, 14, kCx + 34, 50);
        c.CurveTo(kCx + 34, 84, kCx + 22, 100, kCx, 102);
        c.CurveTo(kCx - 22, 100, kCx - 34, 84, kCx - 34, 50);
        c.Close();
    } else {
        c.MoveTo(kCx - 33, 52);
        c.CurveTo(kCx - 35, 14, kCx + 35, 14, kCx + 33, 52);
        c.CurveTo(kCx + 32, 86, kCx + 14, 100, kCx, 101);
        c.CurveTo(kCx - 14, 100, kCx - 32, 86, kCx - 33, 52);
        c.Close();
    }
    // The light centre sits 8 left of the centre line and fades to the plain skin colour towards
    // the rim, which gives the head some roundness.
    c.Fill(Paint::Radial(kCx - 8, 50, 60, Shade(skin, 0.25), skin), true);
    c.Stroke(Shade(skin, -0.45), 1.6);
    if (!male) {
        c.Ellipse(kCx - 22, 78, 7, 4);
        c.Ellipse(kCx + 22, 78, 7, 4);
        c.Fill(kBlush);
    }
}

// Spreads ten hair variants over the six palette colours, so some cuts share one: variants 1 and 6
// both take entry 1. The double modulo keeps the index in 0-9 for negative input too; -1 becomes 9
// and gives kHairs[3]. Entries of kOrder must stay below 6.
Argb HairColourOf(int variant)
{
    static constexpr int kOrder[10] = {0, 1, 2, 3, 4, 5, 1, 0, 2, 3};
    return kHairs[kOrder[((variant % 10) + 10) % 10]];
}

} // namespace

// The neck (y 90 to 112) goes down before the head so that the chin, at about y 102, overlaps it.
// Figures pass backing as false, since the framed card behind the face would otherwise show around
// their heads.
void FaceBase(Canvas& c, bool male, Argb skin, bool backing)
{
    if (backing) {
        c.RoundRect(2, 2, kFaceWidth - 4, kFaceHeight - 4, 14);
        c.Fill(Paint::Radial(kCx, 50, 90, male ? 0xFFDCE8F4 : 0xFFF6E0E8, male ? 0xFF98B4D4 : 0xFFD8A0B8),
               true);
        c.Stroke(kWood, 2);
    }
    c.Rect(kCx - 11, 90, 22, 22);
    c.Fill(Shade(skin, -0.12));
    Head(c, male, skin);
}

namespace {

// The fringe of cut `style` of either set, from the cap's right end back to its left.
void Fringe(Canvas& c, int style)
{
    // Continues the path that FaceHairIn has left open at the cap's right end, (96, 56), so no
    // case may start with a MoveTo. A case need not end at the cap's left end: the caller's Close
    // draws the last straight edge, as from (30, 34) to (24, 56) for the spiky cut.
    switch (style) {
    case 1: // spiky
        // Seven points 10 apart, from x 90 to x 30. Odd ones are the tips hanging to y 46, even
        // ones the notches at y 34.
        for (int i = 0; i <= 6; ++i) c.LineTo(kCx + 30 - i * 10, i % 2 ? 46 : 34);
        break;
    case 2: // side part
        c.CurveTo(kCx + 30, 40, kCx, 30, kCx - 20, 42);
        c.LineTo(kCx - 30, 50);
        break;
    case 7: // cropped
        c.CurveTo(kCx + 30, 32, kCx - 30, 32, kCx - 36, 56);
        break;
    case 8: // curly
        // Six locks, each ending 12 further left than the last: x 78, 66 and so on to 18. That is
        // slightly past the cap's left end, and Close comes back to it.
        for (int i = 0; i < 6; ++i)
            c.CurveTo(kCx + 28 - i * 12, 48, kCx + 22 - i * 12, 32, kCx + 18 - i * 12, 42);
        break;
    default: // straight fringe
        c.CurveTo(kCx + 34, 44, kCx + 20, 40, kCx + 12, 44);
        c.CurveTo(kCx + 4, 38, kCx - 10, 38, kCx - 16, 44);
        c.CurveTo(kCx - 24, 40, kCx - 34, 44, kCx - 36, 56);
        break;
    }
}

// The fringe of a boy's cut where the girls' set has long hair, tails or a bun (3, 4, 5, 6, 9),
// from the cap's right end back to its left: the boys' set has short cuts only.
void BoysFringe(Canvas& c, int style)
{
    // Keeps the same open-path contract as Fringe. FaceHairIn calls it just for styles 3, 4, 5, 6
    // and 9, so the default case stands for 9.
    switch (style) {
    case 3: // swept back: a high fringe
        c.CurveTo(kCx + 30, 30, kCx - 30, 24, kCx - 36, 56);
        break;
    case 4: // centre parting
        c.CurveTo(kCx + 30, 40, kCx + 8, 34, kCx, 28);
        c.CurveTo(kCx - 8, 34, kCx - 30, 40, kCx - 36, 56);
        break;
    case 5: // a quiff over the brow
        c.LineTo(kCx + 30, 44);
        c.CurveTo(kCx + 20, 30, kCx + 6, 2, kCx - 24, 10);
        c.CurveTo(kCx - 10, 30, kCx - 30, 44, kCx - 36, 56);
        break;
    case 6: // tousled: uneven tufts
        // Nine points from x 92 to x 28, cycling through heights 42, 48 and 36, so that
        // neighbouring tufts differ in length.
        for (int i = 0; i <= 8; ++i) c.LineTo(kCx + 32 - i * 8, (i % 3 == 1) ? 48 : (i % 3 == 2 ? 36 : 42));
        break;
    default: // a buzz cut: the crown close, no fringe
        c.CurveTo(kCx + 34, 26, kCx - 34, 26, kCx - 36, 56);
        break;
    }
}

} // namespace

// Draws from back to front: hanging hair, cap with fringe, shine, clip. The cap hides the upper
// ends of whatever hangs beside the face.
void FaceHairIn(Canvas& c, int style, Argb hair, bool male)
{
    // Reduced once at the start, so that the tests, the switch and the fringe calls below all see
    // the same 0-9 number; 13 and -7 both act as 3.
    style = ((style % 10) + 10) % 10;
    const Argb dark = Shade(hair, -0.35);
    // This flag does two things: it sends the switch to its default, so nothing hangs beside the
    // face, and it picks BoysFringe over Fringe. Styles 0, 1, 2, 7 and 8 have the same shape in
    // both sets.
    const bool boysCut = male && (style == 3 || style == 4 || style == 5 || style == 6 || style == 9);
    // What hangs beside the face comes first: long hair, tails, a bun.
    switch (boysCut ? -1 : style) {
    case 3: // bob: locks down to the jaw, beside the face
    case 4: // long: locks down to the shoulders
        // Both locks are mirrored through `side` and gathered into one path, which the Outline
        // after the loop paints. The outer edge runs down to `bottom`, and the inner edge climbs
        // back to y 48, where the cap covers it.
        for (int side = -1; side <= 1; side += 2) {
            const double bottom = style == 3 ? 92 : 120;
            c.MoveTo(kCx + side * 30, 30);
            c.CurveTo(kCx + side * 46, 40, kCx + side * 48, bottom - 30, kCx + side * 44, bottom);
            c.LineTo(kCx + side * 30, bottom - 4);
            c.CurveTo(kCx + side * 36, bottom - 30, kCx + side * 36, 60, kCx + side * 33, 48);
            c.Close();
        }
        Outline(c, hair);
        break;
    case 5: // ponytail
        c.Ellipse(kCx + 38, 50, 12, 30);
        Outline(c, hair);
        break;
    case 6: // twin tails
        c.Ellipse(kCx - 44, 62, 11, 28);
        c.Ellipse(kCx + 44, 62, 11, 28);
        Outline(c, hair);
        // The hair ties need their own path and colour, so the tails are painted first and the
        // ties land on top of them.
        c.Circle(kCx - 38, 36, 5);
        c.Circle(kCx + 38, 36, 5);
        Outline(c, kLit);
        break;
    case 9: // bun
        // The bun spans y 2 to 30, and the cap drawn later covers its lower part.
        c.Circle(kCx, 16, 14);
        Outline(c, hair);
        break;
    default:
        break;
    }
    // The cap over the crown, then its fringe.
    c.MoveTo(kCx - 36, 56);
    // The control points lie at y 6, but the curve peaks at y 18.5 (a quarter of 56 plus three
    // quarters of 6), which is why a bun still shows above it. The path stays open here for the
    // fringe to finish.
    c.CurveTo(kCx - 42, 6, kCx + 42, 6, kCx + 36, 56);
    if (boysCut)
        BoysFringe(c, style);
    else
        Fringe(c, style);
    c.Close();
    c.Fill(Paint::Vertical(8, 56, Shade(hair, 0.25), hair), true);
    c.Stroke(dark, 1.6);
    // A shine on the crown.
    c.MoveTo(kCx - 18, 20);
    c.CurveTo(kCx - 8, 14, kCx + 6, 14, kCx + 14, 18);
    // Translucent white lets the hair colour show through, so one highlight suits any hair colour.
    c.Stroke(WithAlpha(0xFFFFFF, 0x70), 3);
    // Spiky and cropped hair go without the clip, as do both kinds of boys' cut.
    if (!male && style != 7 && style != 1) {
        c.Circle(kCx + 24, 28, 5); // a hair clip
        Outline(c, kHeart);
    }
}

// One number picks both cut and colour here. FaceHairIn takes them separately so that a figure can
// pair any style with any colour.
void FaceHair(Canvas& c, int variant, bool male)
{
    FaceHairIn(c, variant, HairColourOf(variant), male);
}

// Both eyes are drawn from the same offsets around their own centre x. The variant is taken modulo
// 5 without the wrap used for hair, so a negative remainder lands in the default case, the wink.
void FaceEyes(Canvas& c, int variant)
{
    for (int side = -1; side <= 1; side += 2) {
        const double x = kCx + side * kEyeDx;
        // Brows.
        c.MoveTo(x - 7, kEyeY - 11 + (variant == 3 ? 2 : 0));
        c.CurveTo(x - 3, kEyeY - 14, x + 3, kEyeY - 14, x + 7, kEyeY - 11 + (variant == 3 ? -1 : 0));
        c.Stroke(kEyes, 2);
        switch (variant % 5) {
        case 0: // round
            c.Ellipse(x, kEyeY, 5, 6.5);
            c.Fill(kEyes);
            // The glint is shifted to the right in both eyes rather than mirrored, so that the
            // light seems to come from one side.
            c.Circle(x + 1.6, kEyeY - 2, 1.8);
            c.Fill(kWhite);
            break;
        case 1: // smiling arcs
            c.MoveTo(x - 6, kEyeY + 1);
            c.CurveTo(x - 3, kEyeY - 5, x + 3, kEyeY - 5, x + 6, kEyeY + 1);
            c.Stroke(kEyes, 2.4);
            break;
        case 2: // big and bright
            // Painted in three layers, white, iris and glint. The iris sits 1 lower than the
            // white, and its gradient runs from y 56 to 69 to match its own height.
            c.Ellipse(x, kEyeY, 7, 8.5);
            c.Fill(kWhite, true);
            c.Stroke(kEyes, 1.4);
            c.Ellipse(x, kEyeY + 1, 5, 6.5);
            c.Fill(Paint::Vertical(kEyeY - 6, kEyeY + 7, 0xFF4A3A70, 0xFF8A6AB0));
            c.Circle(x + 2, kEyeY - 2, 2.2);
            c.Fill(kWhite);
            break;
        case 3: // narrow, serious
            c.Ellipse(x, kEyeY + 1, 6, 2.8);
            c.Fill(kEyes);
            break;
        default: // a wink on the right
            // Right means the larger x, the viewer's right. The other eye repeats the round one of
            // case 0.
            if (side > 0) {
                c.MoveTo(x - 6, kEyeY);
                c.LineTo(x + 6, kEyeY);
                c.Stroke(kEyes, 2.4);
            } else {
                c.Ellipse(x, kEyeY, 5, 6.5);
                c.Fill(kEyes);
                c.Circle(x + 1.6, kEyeY - 2, 1.8);
                c.Fill(kWhite);
            }
            break;
        }
    }
}

// Most cases just trace a line and leave it to the shared Stroke at the end. Nostrils (2) and the
// soft blob (5) are filled shapes, so they return early to skip that stroke.
void FaceNose(Canvas& c, int variant)
{
    // The line colour is partly transparent, so the skin tone tints it.
    const Argb line = 0xA0804030;
    const double y = 76;
    switch (variant % 8) {
    case 0:
        c.MoveTo(kCx - 1, y - 6), c.LineTo(kCx + 2, y + 1), c.LineTo(kCx - 2, y + 2);
        break;
    case 1:
        c.MoveTo(kCx - 3, y + 1), c.CurveTo(kCx - 1, y + 3, kCx + 1, y + 3, kCx + 3, y + 1);
        break;
    case 2:
        c.Circle(kCx - 2.5, y, 1.2);
        c.Circle(kCx + 2.5, y, 1.2);
        c.Fill(line);
        return;
    case 3:
        c.MoveTo(kCx + 1, y - 7), c.LineTo(kCx + 1, y + 1);
        break;
    case 4:
        c.MoveTo(kCx - 4, y), c.CurveTo(kCx - 2, y + 4, kCx + 2, y + 4, kCx + 4, y);
        break;
    case 5:
        c.Ellipse(kCx, y, 3, 2);
        c.Fill(0x60C06050);
        return;
    case 6:
        c.MoveTo(kCx - 2, y - 5), c.CurveTo(kCx + 4, y - 1, kCx + 3, y + 2, kCx - 1, y + 2);
        break;
    default:
        c.MoveTo(kCx - 1, y - 3), c.LineTo(kCx + 1, y + 1);
        break;
    }
    c.Stroke(line, 1.6);
}

void FaceMouth(Canvas& c, int variant)
{
    const double y = kMouthY;
    switch (variant % 5) {
    case 0: // smile
        c.MoveTo(kCx - 9, y - 2);
        c.CurveTo(kCx - 4, y + 4, kCx + 4, y + 4, kCx + 9, y - 2);
        c.Stroke(kLips, 2.2);
        break;
    case 1: // open laugh
        c.MoveTo(kCx - 9, y - 3);
        c.CurveTo(kCx - 6, y + 9, kCx + 6, y + 9, kCx + 9, y - 3);
        // Closing joins the corners with a straight upper lip, which makes a shape to fill. The
        // curve reaches down to y 95, so the tongue, spanning y 90 to 94, stays inside.
        c.Close();
        Outline(c, 0xFFB83A48, 1.4);
        c.Ellipse(kCx, y + 3, 4, 2);
        c.Fill(0xFFF08090);
        break;
    case 2: // calm
        c.MoveTo(kCx - 6, y);
        c.LineTo(kCx + 6, y);
        c.Stroke(kLips, 2);
        break;
    case 3: // small "o"
        c.Ellipse(kCx, y, 3.5, 4.5);
        Outline(c, 0xFFB83A48, 1.2);
        break;
    default: // a grin with teeth
        c.RoundRect(kCx - 9, y - 4, 18, 8, 4);
        c.Fill(kWhite, true);
        c.Stroke(kLips, 1.6);
        // Runs along the middle of the teeth, which span y 85 to 93, and stops 1 short of either
        // side.
        c.MoveTo(kCx - 8, y);
        c.LineTo(kCx + 8, y);
        c.Stroke(0x80B0A0A0, 1);
        break;
    }
}

// Paints shoulders from y 104 down, covering the lower part of the neck but starting just below
// the chin. Seven cloth colours combine with four neck details: variants 0 and 4 share a pointed
// collar, 1 and 5 a round band, 3 and 6 a gold button, and 2 has the tie.
void FaceClothes(Canvas& c, int variant)
{
    static constexpr Argb kColours[7] = {0xFF4A78B8, 0xFFD85858, 0xFF5AA868, 0xFFE0B040,
                                         0xFF9A6AC0, 0xFF48A8B0, 0xFF505868};
    const Argb cloth = kColours[((variant % 7) + 7) % 7];
    c.MoveTo(6, kFaceHeight);
    c.CurveTo(8, 112, 24, 104, kCx - 14, 104);
    c.LineTo(kCx + 14, 104);
    c.CurveTo(96, 104, 112, 112, 114, kFaceHeight);
    c.Close();
    c.Fill(Paint::Vertical(104, kFaceHeight, Shade(cloth, 0.2), cloth), true);
    c.Stroke(Shade(cloth, -0.5), 1.6);
    // Collars of a few kinds.
    switch (variant % 7) {
    case 0:
    case 4:
        c.Polygon({{kCx - 14, 104}, {kCx, 118}, {kCx + 14, 104}});
        Outline(c, kWhite, 1.2);
        break;
    case 1:
    case 5:
        c.MoveTo(kCx - 14, 104);
        c.CurveTo(kCx - 8, 112, kCx + 8, 112, kCx + 14, 104);
        c.Stroke(kWhite, 3);
        break;
    case 2:
        c.Polygon({{kCx - 4, 104}, {kCx + 4, 104}, {kCx + 3, 124}, {kCx, 128}, {kCx - 3, 124}});
        Outline(c, kBad, 1); // a tie
        break;
    default:
        c.Circle(kCx, 120, 2.5);
        c.Fill(kGold);
        break;
    }
}

// A part outside 0-3 draws clothes. The sheet set matters just for hair, and the hair is drawn
// here without the 2-unit lift that Face and FigureHead apply.
void FacePart(Canvas& c, int part, int variant, bool male)
{
    switch (part) {
    case 0:
        FaceHair(c, variant, male);
        break;
    case 1:
        FaceEyes(c, variant);
        break;
    case 2:
        FaceNose(c, variant);
        break;
    case 3:
        FaceMouth(c, variant);
        break;
    default:
        FaceClothes(c, variant);
        break;
    }
}

// `parts` must hold five numbers in FacePart's order (hair, eyes, nose, mouth, clothes), which
// differs from the drawing order. Clothes follow the base so that they cover the neck, and hair
// comes last so that long locks, which reach y 120, fall over the shoulders.
void Face(Canvas& c, bool male, const int parts[5])
{
    FaceBase(c, male, kSkins[0]);
    FaceNose(c, parts[2]);
    FaceEyes(c, parts[1]);
    FaceClothes(c, parts[4]);
    FaceMouth(c, parts[3]);
    c.Save();
    // Lifts the hair alone by 2; Save and Restore keep the shift from reaching whatever the caller
    // draws next.
    c.Translate(0, -2);
    FaceHair(c, parts[0], male);
    c.Restore();
}

// Turns the pose into feature variants: calm gives round eyes and a level mouth, happy smiling
// arcs and a laugh, surprised big eyes and an "o". Clothes are left out because Figure draws its
// own coat. The translation comes after the other features, so it moves the hair alone.
void FigureHead(Canvas& c, const Look& look, Pose pose)
{
    const bool happy = pose == Pose::kHappy, surprised = pose == Pose::kSurprised;
    c.Save();
    FaceBase(c, look.male, look.skin, false);
    FaceNose(c, look.male ? 0 : 1);
    FaceEyes(c, happy ? 1 : surprised ? 2 : 0);
    FaceMouth(c, happy ? 1 : surprised ? 3 : 2);
    c.Translate(0, -2);
    FaceHairIn(c, look.hair, look.hairColour, look.male);
    c.Restore();
}

// Paints from back to front: legs, arms, neck, coat, head. The coat hides the shoulder joints and
// the tops of the legs, so moving it earlier would expose them.
void Figure(Canvas& c, double cx, double bottom, const Look& look, Pose pose)
{
    const Argb cloth = look.clothes;
    const Argb sleeve = Shade(cloth, -0.18);
    const Argb edge = Shade(cloth, -0.45);
    const double left = cx - 60, right = cx + 60, top = 200;
    // An arm from the shoulder to the hand, in the sleeve's shade.
    auto arm = [&](double side, double handX, double handY) {
        // The sleeve starts from cx +/- 35 to 61, almost wholly behind the coat. With the hand
        // lowered to cx + 72, its inner edge ends at cx + 60, right along the coat's side.
        const double sx = cx + side * 48;
        c.MoveTo(sx - 13, top + 14);
        c.LineTo(handX - 12, handY);
        c.LineTo(handX + 12, handY);
        c.LineTo(sx + 13, top + 14);
        c.Close();
        c.Fill(sleeve, true);
        c.Stroke(edge, 2);
        c.Circle(handX, handY, 13);
        Outline(c, look.skin, 1.6);
    };
    // Legs: a skirt for the girls, trousers for the boys, below the coat's hem.
    if (look.male) {
        // The legs start at y 440 while the coat runs to 450, so the overlap hides the join.
        // `bottom` has to lie below that start for the legs to have any height.
        c.Rect(cx - 50, 440, 46, bottom - 440);
        c.Rect(cx + 4, 440, 46, bottom - 440);
        c.Fill(0xFF4A4A5A);
    } else {
        c.Polygon({{cx - 58, 430}, {cx + 58, 430}, {cx + 78, 520}, {cx - 78, 520}});
        c.Fill(Shade(cloth, -0.3), true);
        c.Stroke(edge, 2);
        c.Rect(cx - 40, 520, 22, bottom - 520);
        c.Rect(cx + 18, 520, 22, bottom - 520);
        c.Fill(look.skin);
    }
    const bool raisedRight = pose == Pose::kHappy;
    const bool bothUp = pose == Pose::kSurprised;
    arm(-1, bothUp ? cx - 74 : cx - 72, bothUp ? 150 : 440);
    // Lowered hands rest at y 440. Happy raises just the one on the larger x side, to y 110;
    // surprise lifts both to y 150.
    arm(1, raisedRight || bothUp ? cx + 74 : cx + 72, raisedRight ? 110 : bothUp ? 150 : 440);
    // Neck, then the coat: rounded shoulders, straight sides, a collar, buttons and a hem.
    c.Rect(cx - 16, 160, 32, 50);
    c.Fill(Shade(look.skin, -0.12));
    c.MoveTo(left, bottom < 450 ? bottom : 450);
    c.LineTo(left, top + 50);
    c.CurveTo(left, top + 12, left + 16, top, left + 44, top);
    c.LineTo(right - 44, top);
    c.CurveTo(right - 16, top, right, top + 12, right, top + 50);
    c.LineTo(right, bottom < 450 ? bottom : 450);
    c.Close();
    // A flat fill with no gradient or stroke keeps the exact cloth colour right up to the coat's
    // straight edges, where it is meant to be found.
    c.Fill(cloth);
    c.Polygon({{cx - 26, top}, {cx, top + 34}, {cx + 26, top}});
    c.Fill(kWhite, true);
    c.Stroke(edge, 1.5);
    // The buttons fall at y 260, 285 and 415. The wide gap leaves the stretch from y 300 to 400
    // clear, as the header promises.
    for (double y : {top + 60.0, top + 85.0, top + 215.0}) {
        c.Circle(cx, y, 4);
        c.Fill(Shade(cloth, -0.3));
    }
    c.Rect(left, 440, 120, 10);
    c.Fill(Shade(cloth, -0.3));
    // The head: the face composer's drawing, a little larger.
    c.Save();
    // Maps the face's point (60, 62), its centre line at eye height, to (cx, 130): 130 - 83.7 + 62
    // * 1.35 = 130. The translation must precede the scale, or the offset would itself be
    // enlarged.
    c.Translate(cx - 60 * 1.35, 130 - 62 * 1.35);
    c.Scale(1.35, 1.35);
    FigureHead(c, look, pose);
    c.Restore();
    if (bothUp) {
        // Three short surprise marks fan out above the head: the middle one is upright from y 24
        // to 4, the outer ones lean away from y 30 to 12. They form one path with a single stroke.
        for (int i = 0; i < 3; ++i) {
            c.MoveTo(cx - 20 + i * 20, 30 - (i == 1 ? 6 : 0));
            c.LineTo(cx - 26 + i * 26, 12 - (i == 1 ? 8 : 0));
        }
        c.Stroke(kInk, 3);
    }
}

namespace {

constexpr Argb kOutfitColours[10] = {0xFF4A90C8, 0xFFB05050, 0xFF3A7AC0, 0xFF3A4050, 0xFF70A050,
                                     0xFF8A6A48, 0xFF4A6AA0, 0xFFE07898, 0xFF2A2A34, 0xFF24345C};

// The garment's outline: the neck, the shoulders, sleeves down to `sleeveEnd`, the body down to
// `hem` (a skirt's flare when `flare` > 0).
void Garment(Canvas& c, double cx, double sleeveEnd, double hem, double flare)
{
    // Traces the outline without painting it, so a fill has to follow before another shape begins.
    // Sleeves lie between 52 and 84 from the middle, and the body narrows to 50 plus `flare` at
    // the hem. The closing neck curve dips to y 165.5, leaving the throat bare.
    c.MoveTo(cx - 20, 152);
    c.CurveTo(cx - 70, 156, cx - 84, 170, cx - 84, 200);
    c.LineTo(cx - 84, sleeveEnd), c.LineTo(cx - 52, sleeveEnd), c.LineTo(cx - 52, 230);
    c.LineTo(cx - 50 - flare, hem), c.LineTo(cx + 50 + flare, hem), c.LineTo(cx + 52, 230);
    c.LineTo(cx + 52, sleeveEnd), c.LineTo(cx + 84, sleeveEnd), c.LineTo(cx + 84, 200);
    c.CurveTo(cx + 84, 170, cx + 70, 156, cx + 20, 152);
    c.CurveTo(cx + 10, 170, cx - 10, 170, cx - 20, 152);
    c.Close();
}

// Paints the current path with light at the top and a darker foot. The default range suits a full
// garment; shorter pieces pass their own top and bottom to get the whole gradient.
void Shaded(Canvas& c, Argb cloth, double top = 150, double bottom = 440)
{
    c.Fill(Paint::Vertical(top, bottom, Shade(cloth, 0.25), Shade(cloth, -0.1)), true);
    c.Stroke(Shade(cloth, -0.55), 2);
}

void Line(Canvas& c, double x0, double y0, double x1, double y1, Argb colour, double width)
{
    c.MoveTo(x0, y0), c.LineTo(x1, y1);
    c.Stroke(colour, width);
}

// A row of buttons down the middle.
void Buttons(Canvas& c, double x, double from, double to, int n, Argb colour)
{
    // Spaces the buttons evenly with both ends included: three from 290 to 350 sit at 290, 320 and
    // 350. The max avoids dividing by zero for a single button, which then sits at `from`.
    for (int i = 0; i < n; ++i) {
        c.Circle(x, from + (to - from) * i / std::max(1, n - 1), 3.5);
        c.Fill(colour, true);
        c.Stroke(Shade(colour, -0.5), 1);
    }
}

// A skirt from the waist down, its pleats as lines.
void Skirt(Canvas& c, double cx, double waist, double hem, Argb cloth, int pleats)
{
    c.Polygon({{cx - 52, waist}, {cx + 52, waist}, {cx + 74, hem}, {cx - 74, hem}});
    Shaded(c, cloth, waist, hem);
    // Each pleat joins the same fraction of the waist (104 wide) and the hem (148 wide), so the
    // lines fan out with the flare. With 5 pleats the first runs from cx - 31.2 to cx - 44.4; with
    // 1 there are no lines.
    for (int i = 1; i < pleats; ++i) {
        const double t = static_cast<double>(i) / pleats;
        Line(c, cx - 52 + 104 * t, waist + 2, cx - 74 + 148 * t, hem - 2, Shade(cloth, -0.45), 1.5);
    }
}

} // namespace

// DollOutfit takes its cloth from here too, so the reported and the painted colour stay the same.
Argb DollOutfitColour(int style)
{
    return kOutfitColours[((style % 10) + 10) % 10];
}

// Each style paints its cloth first and its trims over it. `female` changes just styles 7, 8 and
// 9.
void DollOutfit(Canvas& c, double cx, int style, bool female)
{
    style = ((style % 10) + 10) % 10;
    const Argb cloth = DollOutfitColour(style);
    const Argb dark = Shade(cloth, -0.5);
    switch (style) {
    case 0: // a T-shirt with short sleeves and a round neck band
        Garment(c, cx, 236, 400, 0);
        Shaded(c, cloth);
        c.MoveTo(cx - 20, 152), c.CurveTo(cx - 10, 170, cx + 10, 170, cx + 20, 152);
        c.Stroke(kWhite, 4);
        Line(c, cx - 84, 232, cx - 52, 232, kWhite, 3);
        Line(c, cx + 52, 232, cx + 84, 232, kWhite, 3);
        break;
    case 1: // a sweater: long sleeves, a ribbed hem and cuffs, a diamond pattern
        Garment(c, cx, 300, 410, 0);
        Shaded(c, cloth);
        c.Rect(cx - 50, 396, 100, 14);
        c.Fill(dark);
        for (int side : {-1, 1}) {
            // The left edge is chosen per side because Rect grows to the right. The cuffs span y
            // 288 to 300 and so end exactly with the sleeves.
            c.Rect(side < 0 ? cx - 84 : cx + 52, 288, 32, 12);
            c.Fill(dark);
        }
        for (int i = 0; i < 3; ++i) {
            const double y = 260 + 40 * i;
            c.Polygon({{cx, y - 14}, {cx + 14, y}, {cx, y + 14}, {cx - 14, y}});
            c.Fill(kWhite);
        }
        break;
    case 2: // a tracksuit: white stripes down the sleeves and sides, a zip
        Garment(c, cx, 300, 440, 0);
        Shaded(c, cloth);
        for (int side : {-1, 1}) {
            Line(c, cx + side * 70, 190, cx + side * 70, 300, kWhite, 4);
            Line(c, cx + side * 44, 232, cx + side * 44, 440, kWhite, 4);
        }
        Line(c, cx, 166, cx, 440, Shade(cloth, 0.6), 2.5);
        c.Rect(cx - 4, 166, 8, 12);
        c.Fill(kGold);
        break;
    case 3: // a suit: the shirt and tie between the lapels, pockets, buttons
        Garment(c, cx, 300, 440, 0);
        Shaded(c, cloth);
        c.Polygon({{cx - 20, 152}, {cx + 20, 152}, {cx, 250}});
        c.Fill(kWhite, true);
        c.Stroke(dark, 1);
        c.Polygon({{cx - 5, 160}, {cx + 5, 160}, {cx + 7, 236}, {cx, 248}, {cx - 7, 236}});
        c.Fill(kBad, true);
        c.Stroke(Shade(kBad, -0.5), 1);
        // The lapels come after the shirt and tie so that they overlap both; they meet at (cx,
        // 250), the tip of the shirt's triangle.
        c.Polygon({{cx - 20, 152}, {cx - 30, 200}, {cx - 16, 206}, {cx, 250}});
        c.Fill(Shade(cloth, 0.15), true);
        c.Stroke(dark, 1.2);
        c.Polygon({{cx + 20, 152}, {cx + 30, 200}, {cx + 16, 206}, {cx, 250}});
        c.Fill(Shade(cloth, 0.15), true);
        c.Stroke(dark, 1.2);
        Buttons(c, cx + 6, 290, 350, 3, kGold);
        Line(c, cx - 44, 360, cx - 16, 360, dark, 2);
        Line(c, cx + 16, 360, cx + 44, 360, dark, 2);
        break;
    case 4: // a hoodie: the hood behind the neck, strings, a front pocket
        // The hood goes first, so that the garment covers its lower part and the rest shows behind
        // the neck opening.
        c.Ellipse(cx, 162, 44, 20);
        Shaded(c, Shade(cloth, -0.15));
        Garment(c, cx, 300, 420, 0);
        Shaded(c, cloth);
        Line(c, cx - 10, 168, cx - 12, 220, kWhite, 2.5);
        Line(c, cx + 10, 168, cx + 12, 220, kWhite, 2.5);
        c.RoundRect(cx - 34, 330, 68, 50, 10);
        c.Fill(Shade(cloth, -0.15), true);
        c.Stroke(dark, 1.5);
        break;
    case 5: // a vest over a white shirt
        Garment(c, cx, 300, 420, 0);
        // The whole garment is painted as the shirt, then the vest's panel is laid over the body,
        // which leaves the sleeves white.
        Shaded(c, 0xFFF2F2F2);
        c.MoveTo(cx - 50, 236), c.LineTo(cx - 22, 156), c.LineTo(cx, 250), c.LineTo(cx + 22, 156);
        c.LineTo(cx + 50, 236), c.LineTo(cx + 50, 420), c.LineTo(cx - 50, 420), c.Close();
        Shaded(c, cloth);
        Buttons(c, cx, 280, 390, 4, kGold);
        break;
    case 6: // overalls over a striped shirt
        Garment(c, cx, 250, 420, 0);
        Shaded(c, 0xFFF0E0A0);
        // Four stripes at y 210 to 246 stay above the sleeve ends at y 250. The bib and straps are
        // painted afterwards and cover what they cross.
        for (int i = 0; i < 4; ++i) Line(c, cx - 80, 210 + 12 * i, cx + 80, 210 + 12 * i, kBad, 3);
        c.Rect(cx - 40, 280, 80, 140);
        Shaded(c, cloth, 280, 420);
        for (int side : {-1, 1}) {
            Line(c, cx + side * 34, 164, cx + side * 30, 284, cloth, 10);
            c.Circle(cx + side * 30, 288, 5);
            c.Fill(kGold);
        }
        c.RoundRect(cx - 20, 300, 40, 34, 5);
        c.Stroke(dark, 1.5);
        break;
    case 7:
        if (female) { // a dress with a sash and a bow
            Garment(c, cx, 236, 300, 0);
            Shaded(c, cloth);
            Skirt(c, cx, 290, 440, cloth, 1);
            // The sash hides the seam where the skirt, starting at y 290, overlaps the bodice.
            c.Rect(cx - 52, 282, 104, 14);
            c.Fill(kWhite);
            c.Circle(cx, 289, 8);
            c.Fill(kHeart);
        } else { // a shirt with a collar and a chest pocket
            Garment(c, cx, 300, 420, 0);
            Shaded(c, cloth);
            c.Polygon({{cx - 20, 152}, {cx - 4, 180}, {cx - 26, 176}});
            c.Fill(kWhite, true);
            c.Stroke(dark, 1);
            c.Polygon({{cx + 20, 152}, {cx + 4, 180}, {cx + 26, 176}});
            c.Fill(kWhite, true);
            c.Stroke(dark, 1);
            Buttons(c, cx, 190, 400, 6, kWhite);
            c.Rect(cx + 14, 220, 24, 26);
            c.Stroke(dark, 1.5);
        }
        break;
    case 8:
        if (female) { // a long gown with a bodice and a necklace
            Garment(c, cx, 210, 300, 0);
            Shaded(c, cloth);
            Skirt(c, cx, 290, 440, cloth, 5);
            // The two angles add up to about pi, so the necklace hangs evenly on both sides of cx.
            c.Arc(cx, 168, 22, 0.3, 2.84);
            c.Stroke(kGold, 2.5);
        } else { // a tuxedo: a white front, a bow tie, satin lapels
            Garment(c, cx, 300, 440, 0);
            Shaded(c, cloth);
            c.Polygon({{cx - 22, 154}, {cx + 22, 154}, {cx + 14, 330}, {cx - 14, 330}});
            c.Fill(kWhite, true);
            c.Stroke(dark, 1);
            c.Polygon({{cx - 16, 164}, {cx, 172}, {cx - 16, 180}});
            c.Polygon({{cx + 16, 164}, {cx, 172}, {cx + 16, 180}});
            c.Fill(kEyes);
            Buttons(c, cx, 200, 300, 3, kEyes);
        }
        break;
    default: // the school uniform: for girls a sailor uniform, for boys a jacket with a stand collar
        if (!female) {
            Garment(c, cx, 300, 440, 0);
            Shaded(c, cloth);
            c.Rect(cx - 20, 146, 40, 14);
            c.Fill(Shade(cloth, -0.2), true);
            c.Stroke(kWhite, 1.5);
            Line(c, cx, 160, cx, 440, dark, 1.5);
            Buttons(c, cx, 180, 400, 5, kGold);
            // The boys' jacket ends here; what follows in this case is the sailor uniform.
            break;
        }
        Garment(c, cx, 300, 320, 0);
        Shaded(c, cloth);
        // The skirt starts 8 above the bodice's hem at y 320, so no gap shows at the waist.
        Skirt(c, cx, 312, 440, cloth, 7);
        c.Polygon({{cx - 20, 152},
                   {cx - 64, 168},
                   {cx - 60, 190},
                   {cx, 222},
                   {cx + 60, 190},
                   {cx + 64, 168},
                   {cx + 20, 152}});
        c.Fill(Shade(cloth, 0.12), true);
        c.Stroke(dark, 1.2);
        for (int side : {-1, 1}) {
            Line(c, cx + side * 58, 174, cx + side * 8, 208, kWhite, 2.5);
            Line(c, cx + side * 54, 184, cx + side * 10, 214, kWhite, 2.5);
        }
        // The scarf: two tails below a knot.
        c.Polygon(
            {{cx - 6, kDollKnotY}, {cx - 22, kDollKnotY + 46}, {cx - 8, kDollKnotY + 42}, {cx, kDollKnotY}});
        c.Polygon(
            {{cx + 6, kDollKnotY}, {cx + 22, kDollKnotY + 46}, {cx + 8, kDollKnotY + 42}, {cx, kDollKnotY}});
        c.Fill(kDollScarf, true);
        c.Stroke(Shade(kDollScarf, -0.5), 1);
        // Drawn 20 wide, over the tops of the tails, so that the 16 x 16 square given in the
        // header lies wholly inside the outline in plain scarf colour.
        c.Rect(cx - 10, kDollKnotY - 10, 20, 20);
        c.Fill(kDollScarf, true);
        c.Stroke(Shade(kDollScarf, -0.5), 1);
        break;
    }
}

} // namespace qvart
