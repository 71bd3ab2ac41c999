/*
 * Plays a portrait's motions as a small state machine. Enter, Exit and MoveTo record a start, a
 * target, a duration and the start time, then set a moving state; Update, meant to run once a
 * frame, interpolates by elapsed time and settles the state as shown or hidden when the time is
 * up. Requests made during a motion are dropped, so a caller has to wait until IsSettled is true.
 * Draw uses the current position and alpha and shows nothing while hidden.
 */
#include "stage/StagePortrait.h"

#include <cmath>
#include <cstdio>

C_StagePortrait::C_StagePortrait(uint32_t id)
    : id(id), stand0{-6, 0}, stand2{294, 0}, stand1{144, 0}, offScreen{-512, 0}
{
    Init();
}

C_StagePortrait::~C_StagePortrait() = default;

std::string C_StagePortrait::KeyOf(uint32_t id)
{
    char key[32];
    std::snprintf(key, sizeof key, "NPC_BD_%04u.txt", static_cast<unsigned>(id));
    return key;
}

void C_StagePortrait::Init()
{
    // The date partners' pictures are narrower: their spots stand further right.
    if (id >= 1000 && id <= 1999) {
        stand0 = {122, 0};
        stand1 = {272, 0};
        stand2 = {422, 0};
        offScreen = {-256, 0};
    }
    // This has to follow the choice of spots above, since the off-screen spot depends on the id.
    position = offScreen;
    SetState(kHidden);
    Load(id);
}

void C_StagePortrait::Load(uint32_t character)
{
    sprite.reset();
    sprite = C_UiBackend::Get().MakeTemplateSprite(KeyOf(character));
}

void C_StagePortrait::SetAnimation(int i)
{
    if (sprite && i >= 0) sprite->SetAnimation(static_cast<unsigned>(i));
}

const C_StagePortrait::Point& C_StagePortrait::Spot(int spot) const
{
    return spot == 0 ? stand0 : spot == 1 ? stand1 : stand2;
}

float C_StagePortrait::SlideTime(const Point& from, const Point& to)
{
    // Only the horizontal distance counts: from -512 to -6 is 506 pixels, so that slide lasts 506
    // * 0.00125 = 0.6325 seconds.
    return static_cast<float>(std::fabs(to.x - from.x) * kSecondsPerPixel);
}

void C_StagePortrait::Enter(int spot)
{
    if (state != kHidden) return;
    if (spot >= 0 && spot <= 2) target = Spot(spot);
    switch (enterMotion) {
    case kSlideOffScreen:
        start = offScreen;
        duration = SlideTime(start, target);
        break;
    case kSlideRight:
        start = rightOutside;
        duration = SlideTime(start, target);
        break;
    case kFade:
        start = target;
        alpha = 0.0f;
        duration = 1.0f;
        break;
    case kAtOnce:
        start = target;
        duration = 0.0f;
        break;
    default:
        break;
    }
    state = kEntering;
    startTime = GameSecondsNow();
}

void C_StagePortrait::Exit(int where)
{
    if (state != kShown) return;
    // The parameter picks where the portrait goes; exitMotion, set separately, picks how long that
    // takes and whether it fades.
    if (where == kSlideOffScreen)
        target = offScreen;
    else if (where == kSlideRight)
        target = rightOutside;
    else
        target = position; // fades and instant exits leave from where the portrait stands
    start = position;
    switch (exitMotion) {
    case kSlideOffScreen:
    case kSlideRight:
        duration = SlideTime(start, target);
        break;
    case kFade:
        duration = 1.0f;
        break;
    case kAtOnce:
        duration = 0.0f;
        break;
    default:
        break;
    }
    state = kExiting;
    startTime = GameSecondsNow();
}

void C_StagePortrait::MoveTo(int spot)
{
    if (state != kShown) return;
    target = Spot(spot); // any spot but 0 and 1 is the third
    start = position;
    // Moving to the spot it already stands on gives a duration of 0, which the next Update ends at
    // once.
    duration = SlideTime(start, target);
    state = kMoving;
    startTime = GameSecondsNow();
}

void C_StagePortrait::SetState(int s)
{
    if (s == state) return;
    state = s;
    startTime = GameSecondsNow();
}

void C_StagePortrait::Update()
{
    now = GameSecondsNow();
    if (sprite) sprite->Advance();
    const float t = now - startTime;
    // A motion of no length (or one whose time is up) ends at once: no division by zero.
    const bool playing = duration > 0.0f && t <= duration;
    const float f = playing ? t / duration : 1.0f;
    const auto interpolate = [&] {
        position.x = start.x + (target.x - start.x) * f;
        position.y = start.y + (target.y - start.y) * f;
    };
    switch (state) {
    case kEntering:
        if (playing) {
            interpolate();
            if (enterMotion == kFade) alpha = 255.0f * f;
        } else {
            // The exact target replaces the last interpolated value, so a late frame leaves no
            // offset.
            position = start = target;
            alpha = 255.0f;
            state = kShown;
        }
        break;
    case kMoving:
        if (playing) {
            interpolate();
        } else {
            position = start = target;
            state = kShown;
        }
        break;
    case kExiting:
        if (playing) {
            interpolate();
            if (exitMotion == kFade) alpha = 255.0f - 255.0f * f;
        } else {
            position = start = offScreen;
            // Full alpha is restored because a slide entry doesn't set it: after a fade-out the
            // portrait would otherwise slide in transparent.
            alpha = 255.0f;
            state = kHidden;
        }
        break;
    default:
        break;
    }
}

void C_StagePortrait::Draw()
{
    if (state == kHidden || !sprite) return;
    // The clamp comes before the cast because a negative float has no defined unsigned value;
    // 127.5 becomes 127 and gives the colour 0x7FFFFFFF.
    const uint32_t a = static_cast<uint32_t>(alpha < 0.0f ? 0.0f : alpha > 255.0f ? 255.0f : alpha);
    sprite->DrawEx(position.x, position.y, 1.0, 1.0, (a << 24) | 0x00FFFFFFu);
}
