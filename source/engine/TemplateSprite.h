#pragma once
// A sprite drawn from a named template: its picture, its draw offset and its timed animations.
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"

#include <memory>
#include <string>

class C_TemplateSprite
{
public:
    // Throws Error when the registry has no template `key`.
    explicit C_TemplateSprite(const std::string& key);
    ~C_TemplateSprite();
    C_TemplateSprite(const C_TemplateSprite&) = delete;
    C_TemplateSprite& operator=(const C_TemplateSprite&) = delete;

    // Another template; the animation index stays, the sprite shows that animation's first frame.
    void SetTemplate(const std::string& key);
    // Nothing for an index past the template's animations or the current one.
    void SetAnimation(unsigned i);
    // One animation step on the game clock, once per frame.
    void Advance();
    // The current frame at `point` + the template's offset, unrotated, scale 1, colour 0xFFFFFFFF.
    void Draw(const C_Vector2& point);
    void DrawEx(const C_Vector2& point, const C_Vector2& rotationCentre, double angle, const C_Vector2& scale,
                uint32_t colour);

    C_Sprite* GetSprite() const { return sprite.get(); }
    unsigned GetAnimation() const { return animation; }
    unsigned GetFrame() const { return frame; }

private:
    std::unique_ptr<C_Sprite> sprite;
    const C_Template* tmpl = nullptr;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    float lastTime = 0;
    float now = 0;
    unsigned animation = 0;
    unsigned frame = 0;
};
