#pragma once
// The step egg: rolls the steps of a move and shows the roll. An egg fades in in the middle of the
// screen, shakes, cracks, a figure hatches and rises, the total shows in large digits and all fades
// out, on the game clock (about 2.5 s, standing still while the game is paused). The roll itself is
// made at once; the turn machines take the total and wait for the show to end. One instance, made
// by the board world (or on first use) and updated and drawn by it every frame.
#include "board/BoardParts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class C_UiPicture;
class C_UiTemplateSprite;

class C_StepEgg final : public C_BoardStepEgg
{
public:
    static constexpr uint32_t kMaxDice = 4;
    // The two digit places show at most this total.
    static constexpr uint32_t kMaxShownTotal = 99;

    // The instance, made on the first call when the board has made none.
    static C_StepEgg* GetInstance();
    static C_StepEgg* PeekInstance();

    C_StepEgg();
    ~C_StepEgg() override;
    C_StepEgg(const C_StepEgg&) = delete;
    C_StepEgg& operator=(const C_StepEgg&) = delete;

    void Init();
    // Starts a show and returns its total: `fixed` when not 0, else the sum of `dice` dice of 1 to 6
    // (dice counts outside 1 to 4 are taken as the nearest of them).
    uint32_t Roll(uint32_t dice, uint32_t fixed);
    bool IsDone() const { return done != 0; }
    void Update() override;
    void Draw() override;

    uint32_t GetStep() const { return step; }
    uint32_t GetAlpha() const { return alpha; }
    uint32_t GetHatchIndex() const { return hatchIndex; }
    bool IsHatched() const { return hatched != 0; }
    double GetFigureY() const { return figureY; }
    const std::array<uint32_t, kMaxDice>& GetDice() const { return dice; }

private:
    void ReleaseSprites();
    void DrawNumber(uint32_t colour);

    uint8_t hatched = 0;
    uint8_t done = 1;
    uint32_t shakeFrame = 0;
    uint32_t crackFrame = 0;
    uint32_t alpha = 0;
    uint32_t step = 0;
    uint32_t hatchIndex = 0;
    uint32_t total = 0;
    float startTime = 0;
    float lastStepTime = 0;
    float frameTime = 0;
    float stepLength = 0.1f;
    std::unique_ptr<C_UiPicture> p_Digits;
    std::unique_ptr<C_UiPicture> p_EggTop;
    double topX = 310, topY = 100;
    double shakeX = 310, shakeY = 260;
    double crackX = 234, crackY = 277;
    double figureX = 325, figureY = 380;
    double scaleX = 2, scaleY = 2;
    std::array<uint32_t, kMaxDice> dice{};
    std::vector<std::unique_ptr<C_UiTemplateSprite>> hatchAnimations;
    std::vector<std::unique_ptr<C_UiPicture>> shakePictures;
    std::vector<std::unique_ptr<C_UiPicture>> crackPictures;
};
