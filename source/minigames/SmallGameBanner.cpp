/*
 * Plays the opening show as a function of time: Start stamps the clock, and Update works out from
 * the seconds since then where the bars and title stand and how large and opaque the title is.
 * SetLayout must come before Start, because it sets the scales and base positions that Update
 * moves from. Render draws whatever Update left.
 */
#include "minigames/SmallGameBanner.h"

#include "minigames/SmallGameBackend.h"

#include <cmath>
#include <numbers>

C_SmallGameBanner::C_SmallGameBanner()
{
    Load();
}

C_SmallGameBanner::~C_SmallGameBanner() = default;

void C_SmallGameBanner::Load()
{
    C_SmallGameBackend& backend = C_SmallGameBackend::Get();
    bar1 = backend.MakeSprite("C_0001.txt");
    bar2 = backend.MakeSprite("C_0001.txt");
    title = backend.MakeSprite("G_1_012.txt");
}

void C_SmallGameBanner::SetLayout(const int32_t* rect)
{
    for (int i = 0; i < 4; ++i) layout[i] = rect[i];
    const int32_t w = rect[2] - rect[0];
    const int32_t h = rect[3] - rect[1];
    bar1Position = {double(rect[0]), double(rect[1])};
    // The lower bar starts two whole thirds down: a height of 480 puts it 320 below the top edge,
    // each bar being 160 high.
    bar2Position = {double(rect[0]), double(rect[1] + 2 * (h / 3))};
    // A picture without frames must not divide by zero: such a bar keeps scale 0 and draws nothing.
    const auto ratio = [](int32_t length, int frame) {
        return frame > 0 ? double(float(length) / float(frame)) : 0.0;
    };
    bar1Scale = {ratio(w, bar1->GetFrameWidth()), ratio(h, 3 * bar1->GetFrameHeight())};
    bar2Scale = {ratio(w, bar2->GetFrameWidth()), ratio(h, 3 * bar2->GetFrameHeight())};
    bar1Base = bar1Position;
    bar2Base = bar2Position;
    titlePosition = titleBase = {200, 240};
    titleScale = {1.0, 1.0};
}

void C_SmallGameBanner::Start()
{
    C_SmallGameBackend& backend = C_SmallGameBackend::Get();
    startTime = now = float(backend.GetGameSeconds());
    running = 1;
    backend.PlaySound("6001.wav");
    flyOutSoundPlayed = 0;
}

void C_SmallGameBanner::Update()
{
    if (!running) return;
    C_SmallGameBackend& backend = C_SmallGameBackend::Get();
    now = float(backend.GetGameSeconds());
    const float t = now - startTime;
    const double w = layout[2] - layout[0];
    constexpr double kHalfPi = std::numbers::pi / 2;
    if (t <= 0.7f) return;
    if (t <= 0.8f) {
        titleAlpha = 0;
    } else if (t <= 1.3f) {
        title->SetAnimation(1);
        titleAlpha = 255;
        const double p = (t - 0.8f) / 0.5f;
        // A quarter cosine brings the title in with growing speed: at 0.8 s it is a full layout
        // width right of its base, at 1.3 s it has arrived.
        titlePosition.x = titleBase.x + w * std::cos(p * kHalfPi);
    } else if (t <= 1.8f) {
        // hold
    } else if (t <= 2.8f) {
        if (!flyOutSoundPlayed) {
            backend.PlaySound("6002.wav");
            flyOutSoundPlayed = 1;
        }
        const double u = t - 1.8f;
        const double s = std::sin(u * kHalfPi);
        bar1Position.y = bar1Base.y - s * bar1Scale.y;
        bar2Position.y = bar2Base.y + s * bar2Scale.y;
        const int frameHeight = title->GetFrameHeight();
        const double grown = frameHeight > 0 ? w / frameHeight : 1.0;
        titleScale.x = titleScale.y = (grown - 1) * s + 1;
        // The fade starts near half: u = 0 gives 128 and u = 0.5 gives 0. Without the clamp, later
        // negative values would turn into visible alphas when Render shifts them.
        const int alpha = 255 - int((u + 0.5) * 255);
        titleAlpha = alpha > 0 ? alpha : 0;
        // DrawEx scales about the top-left corner, so half the growth is subtracted to keep the
        // centre still: a title 100 wide at scale 3 moves 100 left.
        titlePosition.x = titleBase.x - title->GetFrameWidth() * (titleScale.x - 1) * 0.5;
        titlePosition.y = titleBase.y - frameHeight * (titleScale.y - 1) * 0.5;
    } else {
        running = 0;
    }
}

void C_SmallGameBanner::Render()
{
    if (!running) return;
    bar1->DrawEx(bar1Position.x, bar1Position.y, 0, 0, 0, bar1Scale.x, bar1Scale.y, barColour);
    bar2->DrawEx(bar2Position.x, bar2Position.y, 0, 0, 0, bar2Scale.x, bar2Scale.y, barColour);
    const uint32_t colour = uint32_t(titleAlpha) << 24 | 0x00FFFFFF;
    title->DrawEx(titlePosition.x, titlePosition.y, 0, 0, 0, titleScale.x, titleScale.y, colour);
}
