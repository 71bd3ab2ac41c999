#pragma once
// How a party member's portrait looks on the screens that show the players side by side (the turn
// order and colour page, the results boards, the profile): a human's face comes from the face
// composer's sheets, a computer's from a picture of its own, and both must read alike. So every
// such portrait is a face at the composer's size, and every name is white text on a plate: the
// screen writes a human's name itself, so the plates stand on the pages beneath the names' places,
// and a computer's picture writes its name where a human's would stand.
#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/People.h"

#include <string>

namespace sampleportraits {

// The composer's faces are 114 pixels high: a save row holds one (the rows stand 122 apart).
inline constexpr double kFaceScale = 114.0 / qvart::kFaceHeight;

// What a check knows a name plate by.
inline constexpr qvart::Argb kNamePlate = qvart::palette::kWoodDark;

// Draws what follows `scale` times its size: the face box's top edge kept, centred across it.
inline void FaceAtScale(qvart::Canvas& c, double scale)
{
    c.Translate(qvart::kFaceWidth * (1 - scale) / 2, 0);
    c.Scale(scale, scale);
}

// A face of the five parts at the composer's size, at the canvas's origin.
inline void ComposerFace(qvart::Canvas& c, bool male, const int parts[5])
{
    c.Save();
    FaceAtScale(c, kFaceScale);
    qvart::Face(c, male, parts);
    c.Restore();
}

// The plate a name stands on, for a name written from (x, y) in the screens' white text of the
// default height and at most `width` pixels long.
inline void NamePlate(qvart::Canvas& c, double x, double y, double width)
{
    c.RoundRect(x - 5, y - 4, width + 10, 28, 6);
    c.Fill(kNamePlate, true);
    c.Stroke(qvart::palette::kGold, 1.5);
}

// A name as the screens write a human's: white, 20 pixels high, from (x, y).
inline void PlateName(qvart::Canvas& c, double x, double y, const std::string& name)
{
    c.Text(x, y, name, 20, qvart::palette::kWhite, qvart::Align::kLeft, 1.5, qvart::palette::kInk);
}

} // namespace sampleportraits
