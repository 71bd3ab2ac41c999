#pragma once
// Stage screen 7, in the ending: the current member's final profile (face and name, stats,
// group-B scores, the chosen partner's picture and the affection for that partner), closed by a
// new press of Space, Enter or the mouse once two seconds have passed.
#include "stage/StageSubScreen.h"

#include <cstdint>
#include <memory>

class C_UiTemplateSprite;

class C_StageProfile : public C_StageSubScreen
{
public:
    // Switches the pattern background on (and off again when deleted).
    C_StageProfile();
    ~C_StageProfile() override;

    void Start() override;
    int Update() override;
    bool IsDone() const override { return done; }
    void Draw() override;
    // For a negative value the minus frame at (x, y), the digits from x + 12; otherwise from x.
    void DrawNumber(int value, double x, double y);

    // -1 without a partner choice.
    int GetAffectionIndex() const { return affectionIndex; }
    int GetPartnerPicture() const { return partnerPicture; }

private:
    bool done = false;
    int32_t affectionIndex = -1;
    int32_t partnerPicture = -1;
    float startTime = 0.0f;
    float now = 0.0f;
    float inputDelay = 2.0f;
    double pageX = 0, pageY = 44;
    std::unique_ptr<C_UiTemplateSprite> p_Page, p_Digits, p_Partner;
};
