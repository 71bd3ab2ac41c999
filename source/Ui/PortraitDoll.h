#pragma once
// A player's dressed portrait, laid together from part pictures (body, face, eyebrows, nose, mouth,
// clothes, hair). A human's doll is the column that slides in from the right edge while that player
// is on turn and out again after; a computer's doll has no parts and carries one small preset
// portrait of its profile instead. Every pawn owns one; the stage's screens draw it too.
#include "Ui/UiBackend.h"

#include <cstdint>
#include <memory>
#include <string>

class C_PortraitDoll
{
public:
    // Slide states.
    enum : uint32_t
    {
        kOut = 0,
        kSlidingIn = 1,
        kIn = 2,
        kSlidingOut = 3,
    };
    static constexpr double kOutX = 800;
    static constexpr double kInX = 600;

    C_PortraitDoll();
    ~C_PortraitDoll();
    C_PortraitDoll(const C_PortraitDoll&) = delete;
    C_PortraitDoll& operator=(const C_PortraitDoll&) = delete;

    // The dressed portrait of kind 0 or 1 from its part numbers; kind 1 adds 10 to the hair and 20
    // to the clothes. The doll then stands out of sight (x 800).
    void LoadParts(uint32_t kind, uint32_t hair, uint32_t face, uint32_t eyebrows, uint32_t nose,
                   uint32_t mouth, uint32_t clothes);
    // New clothes (a doll without parts keeps none).
    void SetClothes(uint32_t n);
    // A computer's small portrait: animation profile - 1 of "MD_SBODY_0002.txt" (profile 1-4).
    void LoadSmallBody(int profile);
    // Where the small portrait stands for player 0-3: x 202, 326, 451 or 575, y 116.
    void SetSlot(int player);

    // Only a doll with parts slides; a new slide starts again from its own start.
    void SlideIn();
    void SlideOut();
    // Once a frame for a human's doll: 200 pixels in half a second between x 800 and x 600.
    void UpdateSlide();
    // The dressed portrait, while it is not out.
    void Draw();
    // The small portrait at the slot's place, or at (x, y).
    void DrawSmallBody();
    void DrawSmallBodyAt(double x, double y);
    void ReleaseParts();

    uint32_t GetSlideState() const { return slideState; }
    double GetX() const { return x; }
    uint32_t GetKind() const { return kind; }
    uint32_t GetHair() const { return hair; }
    uint32_t GetClothes() const { return clothes; }

    // "MD_CLOTHES_0029.txt" for prefix "MD_CLOTHES_" and 29.
    static std::string PartKey(const char* prefix, uint32_t n);

private:
    static float Now();

    bool hasParts = false;
    uint32_t slideState = kOut;
    uint32_t kind = 0;
    uint32_t hair = 0;
    uint32_t face = 0, eyebrows = 0, nose = 0, mouth = 0;
    uint32_t clothes = 0;
    float slideStart = 0.0f;
    float slideDuration = 0.5f;
    double x = kOutX;
    double y = 0;
    // Face, eyebrows, nose, mouth, clothes and hair, from the position.
    double offsetX[6] = {};
    double offsetY[6] = {};
    double slotX = 202, slotY = 116;
    std::unique_ptr<C_UiTemplateSprite> p_Body, p_Face, p_Eyebrows, p_Nose, p_Mouth, p_Clothes, p_Hair;
    std::unique_ptr<C_UiTemplateSprite> p_SmallBody;
};
