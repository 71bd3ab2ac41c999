#include "art/People.h"

#include "art/Palette.h"

#include <cmath>

namespace qvart {

using namespace palette;

namespace {

constexpr double kCx = 60;     // the face's centre line
constexpr double kEyeY = 62;   // eye line
constexpr double kEyeDx = 15;  // eye distance from the centre
constexpr double kMouthY = 89; // mouth line

void Outline(Canvas& c, Argb fill, double width = 1.6)
{
    c.Fill(fill, true);
    c.Stroke(Shade(fill, -0.55), width);
}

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
    c.Fill(Paint::Radial(kCx - 8, 50, 60, Shade(skin, 0.25), skin), true);
    c.Stroke(Shade(skin, -0.45), 1.6);
    if (!male) {
        c.Ellipse(kCx - 22, 78, 7, 4);
        c.Ellipse(kCx + 22, 78, 7, 4);
        c.Fill(kBlush);
    }
}

Argb HairColourOf(int variant)
{
    static constexpr int kOrder[10] = {0, 1, 2, 3, 4, 5, 1, 0, 2, 3};
    return kHairs[kOrder[((variant % 10) + 10) % 10]];
}

} // namespace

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

void FaceHairIn(Canvas& c, int style, Argb hair, bool male)
{
    style = ((style % 10) + 10) % 10;
    const Argb dark = Shade(hair, -0.35);
    // What hangs beside the face comes first: long hair, tails, a bun.
    switch (style) {
    case 3: // bob: locks down to the jaw, beside the face
    case 4: // long: locks down to the shoulders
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
        c.Circle(kCx - 38, 36, 5);
        c.Circle(kCx + 38, 36, 5);
        Outline(c, kLit);
        break;
    case 9: // bun
        c.Circle(kCx, 16, 14);
        Outline(c, hair);
        break;
    default:
        break;
    }
    // The cap over the crown, then its fringe.
    c.MoveTo(kCx - 36, 56);
    c.CurveTo(kCx - 42, 6, kCx + 42, 6, kCx + 36, 56);
    switch (style) {
    case 1: // spiky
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
        for (int i = 0; i < 6; ++i)
            c.CurveTo(kCx + 28 - i * 12, 48, kCx + 22 - i * 12, 32, kCx + 18 - i * 12, 42);
        break;
    default: // straight fringe
        c.CurveTo(kCx + 34, 44, kCx + 20, 40, kCx + 12, 44);
        c.CurveTo(kCx + 4, 38, kCx - 10, 38, kCx - 16, 44);
        c.CurveTo(kCx - 24, 40, kCx - 34, 44, kCx - 36, 56);
        break;
    }
    c.Close();
    c.Fill(Paint::Vertical(8, 56, Shade(hair, 0.25), hair), true);
    c.Stroke(dark, 1.6);
    // A shine on the crown.
    c.MoveTo(kCx - 18, 20);
    c.CurveTo(kCx - 8, 14, kCx + 6, 14, kCx + 14, 18);
    c.Stroke(WithAlpha(0xFFFFFF, 0x70), 3);
    if (!male && style != 7 && style != 1) {
        c.Circle(kCx + 24, 28, 5); // a hair clip
        Outline(c, kHeart);
    }
}

void FaceHair(Canvas& c, int variant, bool male)
{
    FaceHairIn(c, variant, HairColourOf(variant), male);
}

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
            c.Circle(x + 1.6, kEyeY - 2, 1.8);
            c.Fill(kWhite);
            break;
        case 1: // smiling arcs
            c.MoveTo(x - 6, kEyeY + 1);
            c.CurveTo(x - 3, kEyeY - 5, x + 3, kEyeY - 5, x + 6, kEyeY + 1);
            c.Stroke(kEyes, 2.4);
            break;
        case 2: // big and bright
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

void FaceNose(Canvas& c, int variant)
{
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
        c.MoveTo(kCx - 8, y);
        c.LineTo(kCx + 8, y);
        c.Stroke(0x80B0A0A0, 1);
        break;
    }
}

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

void Face(Canvas& c, bool male, const int parts[5])
{
    FaceBase(c, male, kSkins[0]);
    FaceNose(c, parts[2]);
    FaceEyes(c, parts[1]);
    FaceClothes(c, parts[4]);
    FaceMouth(c, parts[3]);
    c.Save();
    c.Translate(0, -2);
    FaceHair(c, parts[0], male);
    c.Restore();
}

void Figure(Canvas& c, double cx, double bottom, const Look& look, Pose pose)
{
    const Argb cloth = look.clothes;
    const Argb sleeve = Shade(cloth, -0.18);
    const Argb edge = Shade(cloth, -0.45);
    const double left = cx - 60, right = cx + 60, top = 200;
    // An arm from the shoulder to the hand, in the sleeve's shade.
    auto arm = [&](double side, double handX, double handY) {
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
    c.Fill(cloth);
    c.Polygon({{cx - 26, top}, {cx, top + 34}, {cx + 26, top}});
    c.Fill(kWhite, true);
    c.Stroke(edge, 1.5);
    for (double y : {top + 60.0, top + 85.0, top + 215.0}) {
        c.Circle(cx, y, 4);
        c.Fill(Shade(cloth, -0.3));
    }
    c.Rect(left, 440, 120, 10);
    c.Fill(Shade(cloth, -0.3));
    // The head: the face composer's drawing, a little larger.
    c.Save();
    c.Translate(cx - 60 * 1.35, 130 - 62 * 1.35);
    c.Scale(1.35, 1.35);
    FaceBase(c, look.male, look.skin, false);
    FaceNose(c, look.male ? 0 : 1);
    FaceEyes(c, raisedRight ? 1 : bothUp ? 2 : 0);
    FaceMouth(c, raisedRight ? 1 : bothUp ? 3 : 2);
    c.Translate(0, -2);
    FaceHairIn(c, look.hair, look.hairColour, look.male);
    c.Restore();
    if (bothUp) {
        for (int i = 0; i < 3; ++i) {
            c.MoveTo(cx - 20 + i * 20, 30 - (i == 1 ? 6 : 0));
            c.LineTo(cx - 26 + i * 26, 12 - (i == 1 ? 8 : 0));
        }
        c.Stroke(kInk, 3);
    }
}

} // namespace qvart
