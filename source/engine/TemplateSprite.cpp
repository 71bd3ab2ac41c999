#include "engine/TemplateSprite.h"

#include "engine/Error.h"
#include "engine/Timer.h"

C_TemplateSprite::C_TemplateSprite(const std::string& key)
{
    SetTemplate(key);
}

C_TemplateSprite::~C_TemplateSprite() = default;

void C_TemplateSprite::SetTemplate(const std::string& key)
{
    const C_Template* t = C_TemplateRegistry::GetInstance()->Find(key);
    if (!t) throw Error("C_TemplateSprite::SetTemplate(): no template " + key, __FILE__, __LINE__);
    tmpl = t;
    sprite.reset();
    sprite = std::make_unique<C_Sprite>(t->texture, 0);
    frame = animation < static_cast<unsigned>(C_Template::kMaxAnimations) ? tmpl->firstFrame[animation] : 0;
    // Shown at once: a sprite drawn before its first step (a card, a head over a place) would show
    // the sheet's frame 0 otherwise.
    sprite->SetFrame(static_cast<int>(frame));
    offsetX = t->offsetX;
    offsetY = t->offsetY;
}

void C_TemplateSprite::SetAnimation(unsigned i)
{
    if (i >= static_cast<unsigned>(tmpl->animationCount) || i == animation) return;
    animation = i;
    frame = tmpl->firstFrame[i];
    sprite->SetFrame(static_cast<int>(frame));
}

void C_TemplateSprite::Advance()
{
    const C_Timer* timer = C_Timer::Get();
    const float t = timer ? static_cast<float>(timer->GetGameSeconds()) : 0.0f;
    now = t;
    // A template without animations has no delay to wait for and no frames to step through.
    if (animation >= static_cast<unsigned>(tmpl->animationCount)) return;
    if (t - lastTime < tmpl->delay[animation]) return;
    if (frame != static_cast<unsigned>(tmpl->lastFrame[animation]))
        ++frame;
    else
        frame = tmpl->firstFrame[animation];
    lastTime = t;
    sprite->SetFrame(static_cast<int>(frame));
}

void C_TemplateSprite::Draw(const C_Vector2& point)
{
    DrawEx(point, {0, 0}, 0.0, {1, 1}, 0xFFFFFFFF);
}

void C_TemplateSprite::DrawEx(const C_Vector2& point, const C_Vector2& rotationCentre, double angle,
                              const C_Vector2& scale, uint32_t colour)
{
    const C_Vector2 at{point.x + offsetX, point.y + offsetY};
    sprite->Render(&at, &rotationCentre, &angle, &scale, colour);
}
