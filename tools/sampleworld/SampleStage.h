#pragma once
// The scenario stage's pictures in the sample world, and what a check needs to know of them: each
// portrait is a standing figure whose coat has a colour of its own, at a fixed place in its frame.
#include "art/Palette.h"
#include "art/People.h"
#include "platform/Render.h"

namespace samplestage {

// Portraits stand in one of two columns of spots: the date partners' (1000-1999) and everyone
// else's, which lies further left and is laid out for a figure twice as wide. Positions below are
// measured from the portrait's place on the stage; each picture covers only its figure and reaches
// its place through the template's offset, so that the empty margins cost no drawing.
inline constexpr int kPortraitHeight = 560;
inline constexpr bool InPartnerColumn(int id)
{
    return id >= 1000 && id <= 1999;
}

// The figure's horizontal centre, and the picture around it.
inline constexpr int FigureCentre(int id)
{
    return InPartnerColumn(id) ? 128 : 256;
}
inline constexpr int PictureLeft(int id)
{
    return FigureCentre(id) - 90;
}
inline constexpr int kPictureWidth = 180;

// The body of a figure: its coat in one opaque colour per character, straight-sided from well above
// the plain row down (the sleeves beside it are a shade darker).
struct BodyBox
{
    int left;
    int right; // exclusive
    int top;
};
inline constexpr BodyBox Body(int id)
{
    return {FigureCentre(id) - 60, FigureCentre(id) + 60, 200};
}
// The body colour of character id (gift portraits id + 100 wear their partner's colour). The
// players' characters 2001-2004 wear their own coats, not their players' colours, which the setup
// deals apart from the characters.
inline constexpr plat::Argb BodyColour(int id)
{
    constexpr plat::Argb kCharacters[] = {0xFF4070D0, 0xFFD05050, 0xFF40A060, 0xFFD0A030};
    constexpr plat::Argb kPartners[] = {0xFFE890B0, 0xFF90C0E8, 0xFFC0E070, 0xFFE8B070,
                                        0xFFB090E0, 0xFF70D0C8, 0xFF5890C0, 0xFF98A858,
                                        0xFFC07850, 0xFF8878C8, 0xFF58A8A0, 0xFFB8B8B8};
    if (id >= 1101 && id <= 1112) id -= 100;
    if (id >= 2001 && id <= 2004) return kCharacters[id - 2001];
    if (id >= 1001 && id <= 1012) return kPartners[id - 1001];
    return 0xFFA0A0A0;
}

// A row of the figure's body with nothing drawn across the coat.
inline constexpr int kPlainBodyRow = 340;

// How character id looks (hair, skin, the coat in its body colour), wherever it is drawn. The
// dialogue window picks its face by the line's command, one face for every girl and one for every
// boy who speaks beside a face: those speakers (everyone but the players' characters) take the
// hair and skin of their sex's face (SpeakerLook), and only their coats tell them apart.
qvart::Look LookOf(int id);
inline constexpr qvart::Look SpeakerLook(bool male)
{
    qvart::Look look;
    look.male = male;
    look.hair = male ? 1 : 4;
    look.hairColour = male ? qvart::palette::kHairs[0] : qvart::palette::kHairs[2];
    look.skin = qvart::palette::kSkins[male ? 1 : 0];
    return look;
}

// The dialogue window's band (the faces' frames, GUI_0001, y 436 to 594 on the screen): the alpha
// of its paper, nearly opaque, under the window's lines of text.
inline constexpr unsigned kBandPaperAlpha = 0xF2;

// The character of partner index i (0-11) as the menus number the partners: 0-5 the partners of a
// kind-1 player (1007-1012), 6-11 those of a kind-0 player (1001-1006).
inline constexpr int PartnerOfIndex(int i)
{
    return i < 6 ? 1007 + i : 1001 + (i - 6);
}

// The portrait doll. Where its parts stand from the body, for kinds 0 (a boy) and 1 (a girl): face,
// eyebrows, nose, mouth, clothes and hair (the game's own offsets).
inline constexpr int kDollOffsets[2][6][2] = {
    {{79, 35}, {99, 65}, {119, 95}, {119, 105}, {-1, 5}, {49, 5}},
    {{54, 21}, {77, 56}, {97, 71}, {93, 87}, {-21, 4}, {43, 15}},
};
// The middle of the doll's head in its body picture, between where its features stand; the
// clothes centre on it.
inline constexpr int kDollHead[2][2] = {{121, 88}, {99, 72}};
// The templates' offset of every part of a kind: the boy's features stand 22 px further right of
// the doll's position than the girl's, so his parts are all drawn 22 px to the left, and both
// figures stand in the same column, inside the screen's right edge.
inline constexpr int kDollShiftX[2] = {-22, 0};
// Where the middle of the head of a doll of `kind` drawn at x stands on the screen.
inline constexpr int DollHeadX(int kind, int x)
{
    return x + kDollShiftX[kind] + kDollHead[kind][0];
}
// Where the sailor uniform's scarf knot (qvart::kDollKnotY) stands on a doll of `kind` drawn at
// (x, y).
inline constexpr int DollKnotX(int kind, int x)
{
    return DollHeadX(kind, x);
}
inline constexpr int DollKnotY(int kind, int y)
{
    return y + kDollOffsets[kind][4][1] + static_cast<int>(qvart::kDollKnotY);
}

// The hairstyle screens' panels show the hair on a hairdresser's head of this colour, with no face.
inline constexpr plat::Argb kHairdresserHead = 0xFFC8CCD8;

// The ending pictures: 1-12 with each candidate, 13 and 14 the two failed endings, 15 the lost
// one; ending n is picture kEndingPictures + n, 800 x 600.
inline constexpr int kEndingPictures = 1000;
plat::Image EndingPicture(int n);

} // namespace samplestage
