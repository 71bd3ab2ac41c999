/*
 * Stacks a portrait from seven part sprites and moves it between x 800 and x 600 on the game
 * clock. LoadParts has to run first: it sets hasParts, without which the slides, SetClothes and
 * Draw return at once. SlideIn and SlideOut only note the start time and state; UpdateSlide turns
 * elapsed time into x, and Draw places the parts relative to it. The small portrait is separate,
 * needing only LoadSmallBody and using the slot position instead of x.
 */
#include "Ui/PortraitDoll.h"

#include <cstdio>

namespace {

C_UiBackend& Ui()
{
    return C_UiBackend::Get();
}

// Offsets of face, eyebrows, nose, mouth, clothes and hair from the body, for kinds 0 and 1.
constexpr double kOffsets[2][6][2] = {
    {{79, 35}, {99, 65}, {119, 95}, {119, 105}, {-1, 5}, {49, 5}},
    {{54, 21}, {77, 56}, {97, 71}, {93, 87}, {-21, 4}, {43, 15}},
};

constexpr double kSlotX[4] = {202, 326, 451, 575};

} // namespace

C_PortraitDoll::C_PortraitDoll() = default;

C_PortraitDoll::~C_PortraitDoll()
{
    ReleaseParts();
}

float C_PortraitDoll::Now()
{
    return static_cast<float>(Ui().GetGameSeconds());
}

std::string C_PortraitDoll::PartKey(const char* prefix, uint32_t n)
{
    char key[48];
    std::snprintf(key, sizeof key, "%s%04u.txt", prefix, n);
    return key;
}

void C_PortraitDoll::LoadParts(uint32_t k, uint32_t hairNumber, uint32_t faceNumber, uint32_t eyebrowsNumber,
                               uint32_t noseNumber, uint32_t mouthNumber, uint32_t clothesNumber)
{
    hasParts = true;
    // Any value but 1 counts as kind 0, which keeps the index into kOffsets within its two rows.
    kind = k == 1 ? 1 : 0;
    hair = hairNumber + (kind == 1 ? 10 : 0);
    face = faceNumber;
    eyebrows = eyebrowsNumber;
    nose = noseNumber;
    mouth = mouthNumber;
    clothes = clothesNumber + (kind == 1 ? 20 : 0);
    // The first five sheets are chosen by kind and show the part number as an animation; clothes
    // and hair have a sheet per number. Clothes 9 of kind 1 becomes 29 and loads
    // "MD_CLOTHES_0029.txt".
    p_Body = Ui().MakeTemplateSprite(PartKey("MD_BODY_", kind));
    p_Face = Ui().MakeTemplateSprite(PartKey("MD_FACE_", kind));
    p_Eyebrows = Ui().MakeTemplateSprite(PartKey("MD_EYEBROWS_", kind));
    p_Nose = Ui().MakeTemplateSprite(PartKey("MD_NOSE_", kind));
    p_Mouth = Ui().MakeTemplateSprite(PartKey("MD_MOUTH_", kind));
    p_Clothes = Ui().MakeTemplateSprite(PartKey("MD_CLOTHES_", clothes));
    p_Hair = Ui().MakeTemplateSprite(PartKey("MD_HAIR_", hair));
    p_Face->SetAnimation(face);
    p_Eyebrows->SetAnimation(eyebrows);
    p_Nose->SetAnimation(nose);
    p_Mouth->SetAnimation(mouth);
    x = kOutX;
    y = 0;
    for (int i = 0; i < 6; ++i) {
        offsetX[i] = kOffsets[kind][i][0];
        offsetY[i] = kOffsets[kind][i][1];
    }
    slideState = kOut;
}

void C_PortraitDoll::SetClothes(uint32_t n)
{
    if (!hasParts) return;
    clothes = n + (kind == 1 ? 20 : 0);
    p_Clothes.reset();
    p_Clothes = Ui().MakeTemplateSprite(PartKey("MD_CLOTHES_", clothes));
}

void C_PortraitDoll::LoadSmallBody(int profile)
{
    p_SmallBody.reset();
    p_SmallBody = Ui().MakeTemplateSprite("MD_SBODY_0002.txt");
    // Profiles 1-4 have a picture each; any other number keeps the first.
    if (profile >= 1 && profile <= 4) p_SmallBody->SetAnimation(static_cast<unsigned>(profile - 1));
}

void C_PortraitDoll::SetSlot(int player)
{
    if (player < 0 || player > 3) return;
    slotX = kSlotX[player];
    slotY = 116;
}

void C_PortraitDoll::SlideIn()
{
    if (!hasParts) return;
    // A slide restarts from its own end even when the other is halfway: SlideOut called at x 700
    // continues from x 600.
    slideStart = Now();
    slideState = kSlidingIn;
}

void C_PortraitDoll::SlideOut()
{
    if (!hasParts) return;
    slideStart = Now();
    slideState = kSlidingOut;
}

void C_PortraitDoll::UpdateSlide()
{
    if (!hasParts) return;
    const float e = Now() - slideStart;
    const float d = slideDuration;
    switch (slideState) {
    case kSlidingIn:
        if (e <= d) {
            // After 0.25 of 0.5 seconds this gives 800 - 0.5 * 200 = 700. Past the duration x is
            // set to the exact end, so a late frame can't overshoot.
            x = kOutX - e / d * (kOutX - kInX);
        } else {
            slideState = kIn;
            x = kInX;
        }
        break;
    case kIn:
        x = kInX;
        break;
    case kSlidingOut:
        if (e <= d) {
            x = kInX + e / d * (kOutX - kInX);
        } else {
            slideState = kOut;
            x = kOutX;
        }
        break;
    default:
        break;
    }
}

void C_PortraitDoll::Draw()
{
    if (!hasParts || slideState == kOut) return;
    p_Body->Draw(x, y);
    // The order must match the rows of kOffsets, and it is also the painting order: hair goes on
    // last, over the face and clothes.
    C_UiTemplateSprite* parts[6] = {p_Face.get(),  p_Eyebrows.get(), p_Nose.get(),
                                    p_Mouth.get(), p_Clothes.get(),  p_Hair.get()};
    for (int i = 0; i < 6; ++i) parts[i]->Draw(x + offsetX[i], y + offsetY[i]);
}

void C_PortraitDoll::DrawSmallBody()
{
    DrawSmallBodyAt(slotX, slotY);
}

void C_PortraitDoll::DrawSmallBodyAt(double atX, double atY)
{
    if (p_SmallBody) p_SmallBody->Draw(atX, atY);
}

void C_PortraitDoll::ReleaseParts()
{
    p_Body.reset();
    p_Face.reset();
    p_Eyebrows.reset();
    p_Nose.reset();
    p_Mouth.reset();
    p_Clothes.reset();
    p_Hair.reset();
    p_SmallBody.reset();
    // Cleared together with the pointers, since Draw and SetClothes use the parts without a null
    // check.
    hasParts = false;
}
