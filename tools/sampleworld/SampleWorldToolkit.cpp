// The toolkit's part of the sample world: the pictures and templates of the buttons, the yes/no
// box and board, the dialogue window, the overlays and the drawn cursor, and the two menu sounds
// the yes/no box plays.
#include "SampleWorld.h"

#include "art/People.h"
#include "art/Pieces.h"
#include "art/Tones.h"
#include "media/WaveWriter.h"
#include "sampleworld/ArtSheets.h"
#include "sampleworld/SampleCast.h"
#include "sampleworld/SampleStage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace {

using namespace qvart;
using namespace qvart::palette;
using namespace artsheet;

plat::Image Plain(int width, int height, plat::Argb colour)
{
    return {width, height, std::vector<plat::Argb>(static_cast<size_t>(width) * height, colour)};
}

// A three-state button strip: normal, under the mouse, pressed.
plat::Image ButtonStrip(int w, int h, const std::string& label)
{
    return Strip(3, w, h, [&](Canvas& c, int f) {
        Button(c, 0, 0, w, h, label,
               f == 0   ? ButtonState::kNormal
               : f == 1 ? ButtonState::kHover
                        : ButtonState::kPressed);
    });
}

// A dark window face for white text (the question box and the board).
void DarkPanel(Canvas& c, double x, double y, double w, double h)
{
    c.Shadow(x + 3, y + 4, w, h, 14, 5, kShadow);
    c.RoundRect(x, y, w, h, 14);
    c.Fill(Paint::Vertical(y, y + h, Shade(kWood, 0.2), kWoodDark));
    c.RoundRect(x + 6, y + 6, w - 12, h - 12, 9);
    c.Fill(Paint::Vertical(y, y + h, 0xF0405C88, 0xF0243450), true);
    c.Stroke(kGold, 1.5);
}

// The cursor's eleven shapes, each placed so that its point lies where the shape's offset puts
// the mouse: the arrow's tip at (2, 2), the hand's finger at (8, 8), the scroll arrows at the
// frame's edges and the centre mark in its middle.
void CursorShape(Canvas& c, int shape)
{
    if (shape == 0) return Pointer(c, 2, 2, 26);
    if (shape == 1) return qvart::Hand(c, 8, 6, 28);
    if (shape == 10) {
        c.Circle(32, 32, 10);
        c.Stroke(kWhite, 5, true);
        c.Stroke(kInk, 2);
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2;
            c.MoveTo(32 + 14 * std::cos(a), 32 + 14 * std::sin(a));
            c.LineTo(32 + 24 * std::cos(a), 32 + 24 * std::sin(a));
        }
        c.Stroke(kWhite, 5, true);
        c.Stroke(kInk, 2);
        return;
    }
    // Scroll arrows: shape 2 up, then clockwise in steps of 45 degrees.
    static constexpr double kTips[8][2] = {{32, 2},  {60, 2}, {60, 30}, {60, 60},
                                           {32, 60}, {2, 60}, {2, 30},  {2, 2}};
    const double angle = (shape - 2) * M_PI / 4; // 0 points up
    const double dx = std::sin(angle), dy = -std::cos(angle);
    const double tx = kTips[shape - 2][0], ty = kTips[shape - 2][1];
    const double bx = tx - dx * 24, by = ty - dy * 24; // the arrow's base, 24 pixels back
    const double px = -dy, py = dx;
    c.Polygon({{tx, ty}, {bx + px * 12, by + py * 12}, {bx - px * 12, by - py * 12}});
    c.Fill(kLit, true);
    c.Stroke(kInk, 2);
}

// Small symbols of the general window's icon sheet.
void Icon(Canvas& c, int n)
{
    switch (n % 9) {
    case 0:
        return Heart(c, 8, 8, 13);
    case 1:
        return Star(c, 8, 8, 7);
    case 2:
        c.Circle(8, 8, 6);
        c.Fill(kGold, true);
        c.Stroke(kWoodDark, 1.2);
        return;
    case 3:
        return Arrow(c, 0, 0, 16, 16, 'r', kButton);
    case 4:
        return Arrow(c, 0, 0, 16, 16, 'd', kButton);
    case 5:
        c.RoundRect(2, 3, 12, 10, 2);
        c.Fill(kGood, true);
        c.Stroke(kInk, 1);
        return;
    case 6:
        c.MoveTo(3, 8), c.LineTo(7, 12), c.LineTo(13, 4);
        c.Stroke(kGood, 2.5);
        return;
    case 7:
        c.MoveTo(4, 4), c.LineTo(12, 12), c.MoveTo(12, 4), c.LineTo(4, 12);
        c.Stroke(kBad, 2.5);
        return;
    default:
        c.Circle(8, 8, 3), c.Fill(kInk);
        return;
    }
}

// The dialogue window's faces, one a line command (samplecast::FaceOf): none for the board's
// messages and the player's own lines, a girl's, a boy's. The window draws nothing else of its
// own, and it draws its face after the stage's figures and over the board: so each face stands on
// the window's paper band, and the band is in front of every figure and of the town. A frame is
// the band's width from the face's top (y 320 on the screen) to the screen's foot.
constexpr int kBandFrameWidth = 800, kBandFrameHeight = 280, kFaceLeft = 20;
plat::Image DialogueFaces()
{
    return Grid(4, 4, kBandFrameWidth, kBandFrameHeight, [](Canvas& c, int f) {
        // The band (y 436 to 594 on the screen): its paper lets the scene show through only
        // faintly, so that a line stays readable over the town's buildings and pawns; its rim is
        // solid.
        c.RoundRect(6, 116, kBandFrameWidth - 12, 158, 14);
        c.Fill(WithAlpha(kPaper, samplestage::kBandPaperAlpha), true);
        c.Stroke(kWood, 3);
        if (f != samplecast::kGirlFace && f != samplecast::kBoyFace) return;
        c.Translate(kFaceLeft, 0);
        c.Scale(120.0 / kFaceHeight, 120.0 / kFaceHeight);
        c.Translate((kFaceHeight - kFaceWidth) / 2.0, 0);
        FigureHead(c, samplestage::SpeakerLook(f == samplecast::kBoyFace), Pose::kCalm);
    });
}

} // namespace

void WriteSampleWorldToolkit(const std::string& dir)
{
    // Buttons: three cells (normal, hover, pressed), at most 72 pixels wide so yes and no never overlap.
    AddSampleImage("menu02/yes-3-3-1.tga", ButtonStrip(72, 32, kYesLabel));
    AddSampleImage("menu02/no-3-3-1.tga", ButtonStrip(72, 32, kNoLabel));

    // The question box, drawn at (0, 0): its offset puts it around the text (287, 304) and the
    // buttons at y 370; the text is white, so the box is dark.
    // Its picture leaves room round the panel for the panel's soft shadow, which would otherwise
    // be cut off square at the picture's edges; the "?" sign sits inside the panel's frame.
    {
        constexpr int kMargin = 16;
        Canvas c(270 + 2 * kMargin, 150 + 2 * kMargin);
        DarkPanel(c, kMargin, kMargin, 270, 150);
        c.Circle(kMargin + 20, kMargin + 20, 9);
        c.Fill(kLit, true);
        c.Stroke(kWoodDark, 1.5);
        c.TextIn(kMargin + 11, kMargin + 11, 18, 18, "?", 15, kWhite);
        Sheet("MNU_2_5.txt", "menu02/yesnobox.png", c, 265 - kMargin, 290 - kMargin);
    }
    // The shared board, drawn at its position; the buttons sit at (127, 130) and (200, 130) on it.
    {
        constexpr int kMargin = 16; // room for the shadow, as the question box's
        Canvas c(300 + 2 * kMargin, 175 + 2 * kMargin);
        DarkPanel(c, kMargin, kMargin, 300, 175);
        c.Rect(kMargin + 20, kMargin + 118, 260, 1.5);
        c.Fill(WithAlpha(kGold, 0x90));
        Sheet("SD_YNBOARD.txt", "scene/ynboard.png", c, -kMargin, -kMargin);
    }

    // One white pixel, stretched and tinted by the highlight bar, the fade and the tooltip.
    Sheet("C_0001.txt", "gui/white.png", Plain(1, 1, 0xFFFFFFFF), 0, 0);

    // Faces of the dialogue window, drawn at the window's corner (0, 360): one animation each,
    // the picture just above the speaker's name.
    Sheet("GUI_0001.txt", "gui/face-4-4-1.png", DialogueFaces(), 0, -40, 4);
    // The general window's own pictures (loaded by every dialogue window, shown by none): the
    // nine pieces of its frame, its title band and its icons.
    AddSampleImage("gui/white_pixel.png", Plain(1, 1, 0xFFFFFFFF));
    AddSampleImage("gui/frame-9-3-3.tga", Grid(9, 3, 16, 16, [](Canvas& c, int f) {
                       Window(c, -(f % 3) * 16.0, -(f / 3) * 16.0, 48, 48);
                   }));
    {
        Canvas c(120, 24);
        c.RoundRect(1, 1, 118, 22, 8);
        c.Fill(Paint::Vertical(0, 24, Shade(kButton, 0.25), kButton), true);
        c.Stroke(Shade(kButton, -0.5), 1.5);
        AddSampleImage("gui/title.tga", c.ToImage());
    }
    AddSampleImage("gui/icon-9-3-3.tga", Grid(9, 3, 16, 16, [](Canvas& c, int f) { Icon(c, f); }));

    // The pattern background: a full-screen back layer and four tile pictures, both drawn light
    // so that the tints the screens set (a soft green at first) colour them.
    {
        Canvas c(800, 600);
        c.PaintAll(Paint::Linear(0, 0, 800, 600, 0xFFFFFFFF, 0xFFC8C8C8));
        for (int y = 0; y < 600; y += 40)
            for (int x = (y / 40) % 2 * 40; x < 800; x += 80) {
                c.Circle(x + 20, y + 20, 6);
                c.Fill(0x30FFFFFF);
            }
        Sheet("SCN_SE_0001.txt", "scene/patternback.png", c, 0, 0);
    }
    StripSheet("SCN_SE_0002.txt", "scene/patterntile", 4, 40, 40, 0, 0, [](Canvas& c, int f) {
        const Argb tone = 0xC0FFFFFF;
        if (f == 0) Heart(c, 20, 21, 30, tone);
        if (f == 1) Star(c, 20, 21, 16, tone);
        if (f == 2) {
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * M_PI / 5;
                c.Circle(20 + 8 * std::cos(a), 20 + 8 * std::sin(a), 7);
            }
            c.Fill(tone);
            c.Circle(20, 20, 5);
            c.Fill(0xE0FFFFFF);
        }
        if (f == 3) {
            c.Polygon({{20, 4}, {36, 20}, {20, 36}, {4, 20}});
            c.Fill(tone, true);
            c.Stroke(0x80FFFFFF, 2);
        }
    });

    // The loading animation the view shows while the game starts and loads: twelve dots on a ring,
    // the lit one going round, a frame a step (twelve frames, two to a row).
    AddSampleImage("loadinganimation-12-2-6.tga", Grid(12, 2, 64, 64, [](Canvas& c, int f) {
                       for (int i = 0; i < 12; ++i) {
                           const double a = i * 2 * M_PI / 12 - M_PI / 2;
                           const int age = (f - i + 12) % 12; // 0: the lit dot, then its fading trail
                           c.Circle(32 + 22 * std::cos(a), 32 + 22 * std::sin(a), age == 0 ? 5.5 : 4.5);
                           c.Fill(WithAlpha(Mix(kGold, 0xFF808080, std::min(1.0, age / 4.0)),
                                            unsigned(age < 4 ? 255 - 40 * age : 90)));
                       }
                   }));

    // The drawn cursor: one animation per shape, each frame large enough for the scroll arrows.
    StripSheet("MOUSE.txt", "gui/mouse", 11, 64, 64, 0, 0, CursorShape);

    // Confirm and back.
    namespace fs = std::filesystem;
    const fs::path sounds = fs::path(dir) / "sounds" / "Sound";
    for (int id : {8001, 8002}) {
        qvtools::WaveDef layout;
        layout.data = MenuSound(id);
        const std::string name = std::to_string(id) + ".wav";
        if (!qvtools::WriteBytes((sounds / name).string(), qvtools::MakeWave(layout)))
            throw std::runtime_error("could not write sound " + name);
    }
}
