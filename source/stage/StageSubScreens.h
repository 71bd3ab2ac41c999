#pragma once
// The factories of the stage's sub-screens, one per kind. The game makes all eight; a test's factory
// may answer null, and the stage then counts that sub-screen as done at once.
#include "stage/StageSubScreen.h"

#include <functional>
#include <memory>

// The stage's sub-screen modes.
enum C_StageMode
{
    kStageModeNone = 0,
    kStageModeRoulette = 1,
    kStageModeBonus = 2,
    kStageModeResults = 3,
    kStageModeGift = 4,
    kStageModeShop = 5,
    kStageModePartnerChoice = 6,
    kStageModeProfile = 7,
    kStageModeHairstyle = 8,
};

std::unique_ptr<C_StageSubScreen> MakeStageRoulette();
std::unique_ptr<C_StageSubScreen> MakeStageBonus();
std::unique_ptr<C_StageSubScreen> MakeStageResults();
std::unique_ptr<C_StageSubScreen> MakeStageGift();
std::unique_ptr<C_StageSubScreen> MakeStageShop();
std::unique_ptr<C_StageSubScreen> MakeStagePartnerChoice();
std::unique_ptr<C_StageSubScreen> MakeStageProfile();
std::unique_ptr<C_StageSubScreen> MakeStageHairstyle();

// The sub-screen of a mode 1-8 (null for any other mode), from the kind's factory or, while one is
// installed, from the test's own.
std::unique_ptr<C_StageSubScreen> MakeStageSubScreen(int mode);
using C_StageSubScreenFactory = std::function<std::unique_ptr<C_StageSubScreen>(int mode)>;
// Tests: makes every sub-screen with `factory` (empty: the kinds' own factories again).
void SetStageSubScreenFactoryForTest(C_StageSubScreenFactory factory);
