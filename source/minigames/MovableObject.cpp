/*
 * Moves a sprite along a thrown path computed from elapsed time. SetStartPosition, SetBounds and
 * Launch prepare a throw; each Update then works out position and scale afresh from the launch
 * point and start time, so frame length adds no drift. Leaving the bounds clears the active and
 * flying flags, which frees the object for another Launch.
 */
#include "minigames/MovableObject.h"

#include "minigames/SmallGameBackend.h"

#include <algorithm>

C_MovableObject::C_MovableObject(const std::string& key)
{
    sprite = C_SmallGameBackend::Get().MakeSprite(key);
    Init();
}

C_MovableObject::~C_MovableObject() = default;

void C_MovableObject::Init()
{
    width = sprite->GetFrameWidth();
    height = sprite->GetFrameHeight();
    velocity = {0, 0};
    acceleration = {0, 9.80665};
    currentScale = {double(0.1f), double(0.1f)};
    growTime = 1.0f;
}

void C_MovableObject::SetStartPosition(const C_Vector2* point)
{
    SetPosition(point);
    launchPoint = *point;
}

void C_MovableObject::SetBounds(const int32_t* b)
{
    std::copy(b, b + 4, bounds);
}

void C_MovableObject::Launch()
{
    if (active) return;
    active = 1;
    if (!flying) {
        flying = 1;
        now = startTime = float(C_SmallGameBackend::Get().GetGameSeconds());
    }
}

void C_MovableObject::Stop()
{
    if (!active) return;
    active = 0;
    if (flying) {
        flying = 0;
        now = startTime = float(C_SmallGameBackend::Get().GetGameSeconds());
    }
}

void C_MovableObject::Update()
{
    if (!active) return;
    sprite->Advance();
    now = float(C_SmallGameBackend::Get().GetGameSeconds());
    const float t = now - startTime;
    if (!flying) return;
    // Velocity is subtracted and acceleration added. With the default acceleration and velocity.y
    // = 10, after 1 s the sprite is 10 - 4.9 = 5.1 above its launch point.
    const double x = launchPoint.x - velocity.x * t + acceleration.x * t * t * 0.5;
    const double y = launchPoint.y - velocity.y * t + acceleration.y * t * t * 0.5;
    const double s = std::min(double(t / growTime) + 0.01, 1.0);
    currentScale = {s, s};
    // The edges themselves count as outside. The default bounds are all 0 and hold no point, so
    // SetBounds must come before the first Update of a throw.
    if (bounds[0] < x && x < bounds[2] && bounds[1] < y && y < bounds[3]) {
        currentPoint = {x, y};
        SetPosition(&currentPoint);
    } else {
        active = 0;
        flying = 0;
        now = startTime = float(C_SmallGameBackend::Get().GetGameSeconds());
    }
}

void C_MovableObject::Render()
{
    if (!active) return;
    const C_Vector2 p = GetPosition();
    sprite->DrawEx(p.x, p.y, 0, 0, 0, currentScale.x, currentScale.y, 0xFFFFFFFF);
}
