// The sample world's videos, sound effects and music. The videos are short animated scenes: three
// makers' logos that move, the opening's title card over the town at sunrise, and the credits.
#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/Pieces.h"
#include "art/Scenery.h"
#include "art/Tones.h"
#include "media/WaveWriter.h"
#include "platform/Audio.h"
#include "platform/MediaWriter.h"
#include "sampleworld/SampleWorld.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using namespace qvart;
using namespace qvart::palette;

constexpr int kWidth = 512;
constexpr int kHeight = 384;

// t runs from 0 at the first frame to 1 at the last.
using Scene = std::function<void(Canvas&, double t)>;

double Ease(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A studio's logo: a sun rising behind its name.
void SunriseLogo(Canvas& c, double t)
{
    c.PaintAll(Paint::Vertical(0, kHeight, 0xFF1A2040, 0xFF604060));
    const double sunY = 260 - 110 * Ease(t * 1.4);
    c.Circle(256, sunY, 70);
    c.Fill(Paint::Radial(256, sunY, 110, 0xFFFFF0B0, 0x00FF9040));
    c.Circle(256, sunY, 44);
    c.Fill(0xFFFFD060);
    c.Rect(0, 250, kWidth, kHeight - 250);
    c.Fill(0xFF1A2040);
    const unsigned a = static_cast<unsigned>(255 * Ease(t * 2 - 0.4));
    c.Text(256, 280, "晨光工作室", 40, WithAlpha(kWhite, a), Align::kCentre);
}

// A sound engine's logo: rings spreading from a note.
void SoundLogo(Canvas& c, double t)
{
    c.PaintAll(Paint::Radial(256, 170, 320, 0xFF2A6A58, 0xFF0E2A24));
    for (int i = 0; i < 4; ++i) {
        const double r = std::fmod(t * 120 + i * 40, 160) + 20;
        c.Circle(256, 160, r);
        c.Stroke(WithAlpha(0xFFB0F0D0, static_cast<unsigned>(200 * (1 - r / 180))), 4);
    }
    const double bob = std::sin(t * 2 * M_PI) * 8;
    c.Ellipse(240, 186 + bob, 18, 13);
    c.Fill(kWhite);
    c.Rect(254, 112 + bob, 6, 74);
    c.Fill(kWhite);
    c.Polygon({{254, 112 + bob}, {290, 128 + bob}, {290, 144 + bob}, {260, 130 + bob}});
    c.Fill(kWhite);
    c.Text(256, 290, "清音聲效", 36, kWhite, Align::kCentre, 1.5, 0xFF0E2A24);
}

// An animation engine's logo: a film reel rolling in.
void ReelLogo(Canvas& c, double t)
{
    c.PaintAll(Paint::Vertical(0, kHeight, 0xFF30305A, 0xFF101028));
    const double x = -60 + 316 * Ease(t * 1.3);
    c.Save();
    c.Translate(x, 160);
    c.Rotate(t * 6);
    c.Circle(0, 0, 64);
    c.Fill(0xFFC8C8D8, true);
    c.Stroke(0xFF606078, 3);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        c.Circle(38 * std::cos(a), 38 * std::sin(a), 13);
        c.Fill(0xFF30305A);
    }
    c.Circle(0, 0, 8);
    c.Fill(0xFF30305A);
    c.Restore();
    const unsigned a = static_cast<unsigned>(255 * Ease(t * 2 - 0.8));
    c.Text(256, 270, "流光動畫", 36, WithAlpha(kWhite, a), Align::kCentre);
}

// The opening: the town at sunrise and the game's name coming down onto a sign board.
void Opening(Canvas& c, double t)
{
    const double horizon = 250;
    c.Rect(0, 0, kWidth, horizon);
    c.Fill(Paint::Vertical(0, horizon, Mix(kDuskTop, kSkyTop, t), Mix(kDuskLow, kSkyLow, t)));
    c.Circle(400, horizon - 30 - 80 * t, 34);
    c.Fill(0xFFFFE080);
    Cloud(c, 80 + 60 * t, 70, 34);
    Cloud(c, 330 + 40 * t, 110, 26);
    Hills(c, kWidth, horizon, kGrassDark, 3);
    Ground(c, kWidth, horizon, kHeight, kGrass);
    const char* names[4] = {"學校", "商店", "公園", "車站"};
    for (int i = 0; i < 4; ++i)
        Building(c, 20 + i * 125, horizon + 30, 100, 90 + (i % 2) * 20, kWalls[i], kRoofs[i], names[i], i);
    c.Rect(0, horizon + 60, kWidth, 40);
    c.Fill(kRoad);
    // The four pawns walk along the road.
    for (int i = 0; i < 4; ++i) {
        const double px = std::fmod(40 + i * 60 + t * 200, kWidth + 40) - 20;
        const double hop = std::abs(std::sin((t * 8 + i) * M_PI)) * 6;
        c.Ellipse(px, horizon + 92, 12, 4);
        c.Fill(kShadow);
        c.Circle(px, horizon + 70 - hop, 10);
        c.RoundRect(px - 10, horizon + 74 - hop, 20, 16, 6);
        c.Fill(kPlayers[i], true);
        c.Stroke(Shade(kPlayers[i], -0.5), 1.5);
    }
    const double drop = -120 + 160 * Ease(t * 1.5);
    Window(c, 86, drop, 340, 96);
    c.Text(256, drop + 14, "QUORVANE", 48, kButton, Align::kCentre, 2, kWhite);
    c.Text(256, drop + 64, "四人養成棋盤遊戲", 18, kInk, Align::kCentre);
}

// The credits: names rolling up over a night sky.
void Credits(Canvas& c, double t)
{
    Sky(c, kWidth, kHeight, Daylight::kNight, 9);
    static const char* kLines[] = {
        "QUORVANE",       "", "企劃　小鎮工作小組", "程式　小鎮工作小組", "美術　範例世界",
        "音樂　範例世界", "", "謝謝遊玩！"};
    const double scroll = kHeight - t * 420;
    for (int i = 0; i < 8; ++i) {
        const double y = scroll + i * 44;
        c.Text(256, y, kLines[i], i == 0 ? 36 : 22, i == 0 ? kGold : kWhite, Align::kCentre);
    }
}

struct SampleVideo
{
    const char* name;
    int frames;
    bool withSound;
    void (*scene)(Canvas&, double);
};

// The four start-up videos in the order they play, then the credits; 512 x 384 at 15 frames a
// second fills the screen exactly.
constexpr SampleVideo kVideos[] = {
    {"anm/telmlogo.bik", 12, false, SunriseLogo}, {"anm/mileslogo.bik", 12, false, SoundLogo},
    {"anm/ovralogo.bik", 12, false, ReelLogo},    {"anm/opening.bik", 24, true, Opening},
    {"anm/namelist.bik", 24, false, Credits},
};

// The menu sounds; confirm and back are the toolkit's too (its writer writes the same two), and the
// engine plays them from start-up on.
constexpr int kMenuSounds[] = {8001, 8002, 8003, 8004, 8005, 8007, 8011};

void WriteVideo(const std::string& path, const SampleVideo& v)
{
    plat::VideoDef layout;
    layout.width = kWidth;
    layout.height = kHeight;
    layout.fps = 15;
    layout.frames = v.frames;
    if (v.withSound) {
        // A bright fanfare as long as the video.
        layout.sound =
            MusicLoop({0, 2, 4, 7, 4, 7, 9, 11, 12, 12}, 0.16, 392, Wave::kTriangle, plat::kMixRate);
        layout.sound.resize(static_cast<size_t>(plat::kMixRate) * v.frames / 15 * 2, 0);
    }
    std::string error;
    qvtools::WriteBytes(path, {}); // makes the folder; the writer then replaces the file
    const bool ok = plat::WriteVideo(
        path, layout,
        [&](int i, std::vector<uint32_t>& argb) {
            Canvas c(kWidth, kHeight, 0xFF000000);
            v.scene(c, v.frames > 1 ? static_cast<double>(i) / (v.frames - 1) : 0.0);
            argb = c.ToImage().pixels;
        },
        &error);
    if (!ok) throw std::runtime_error("sample world: " + path + ": " + error);
}

} // namespace

void WriteSampleWorldMedia(const std::string& dir)
{
    for (const SampleVideo& v : kVideos) WriteVideo(dir + "/" + v.name, v);

    for (int id : kMenuSounds) {
        qvtools::WaveDef layout;
        layout.data = MenuSound(id);
        const std::string path = dir + "/sounds/Sound/" + std::to_string(id) + ".wav";
        if (!qvtools::WriteBytes(path, qvtools::MakeWave(layout)))
            throw std::runtime_error("sample world: cannot write " + path);
    }

    // The title music: a calm loop in G.
    WriteMusic(dir + "/sounds/Music/3001.mp3",
               MusicLoop({4, 2, 0, 2, 4, 4, 4, -1, 2, 2, 2, -1, 4, 7, 7, -1}, 0.25, 392, Wave::kSine, 44100),
               44100);
}
