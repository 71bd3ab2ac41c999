// The sub-screens of the stage, one factory per kind.
#include "stage/StageSubScreens.h"

#include "stage/StageBonus.h"
#include "stage/StageGift.h"
#include "stage/StageHairstyle.h"
#include "stage/StagePartnerChoice.h"
#include "stage/StageProfile.h"
#include "stage/StageResults.h"
#include "stage/StageRoulette.h"
#include "stage/StageShop.h"

#include <utility>

namespace {
// Holds the installed test factory in a function-local static, built on first use, so no start-up
// order among source files matters. It begins empty, which MakeStageSubScreen takes as none
// installed.
C_StageSubScreenFactory& TestFactory()
{
    static C_StageSubScreenFactory factory;
    return factory;
}
} // namespace

// This and the next seven functions ignore the test factory; only MakeStageSubScreen consults it.
std::unique_ptr<C_StageSubScreen> MakeStageRoulette()
{
    return std::make_unique<C_StageRoulette>();
}
std::unique_ptr<C_StageSubScreen> MakeStageBonus()
{
    return std::make_unique<C_StageBonus>();
}
std::unique_ptr<C_StageSubScreen> MakeStageResults()
{
    return std::make_unique<C_StageResults>();
}
std::unique_ptr<C_StageSubScreen> MakeStageGift()
{
    return std::make_unique<C_StageGift>();
}
std::unique_ptr<C_StageSubScreen> MakeStageShop()
{
    return std::make_unique<C_StageShop>();
}
std::unique_ptr<C_StageSubScreen> MakeStagePartnerChoice()
{
    return std::make_unique<C_StagePartnerChoice>();
}
std::unique_ptr<C_StageSubScreen> MakeStageProfile()
{
    return std::make_unique<C_StageProfile>();
}
std::unique_ptr<C_StageSubScreen> MakeStageHairstyle()
{
    return std::make_unique<C_StageHairstyle>();
}

std::unique_ptr<C_StageSubScreen> MakeStageSubScreen(int mode)
{
    // Checked before the test factory is asked, so that factory sees only modes 1-8, and the
    // switch's default can stand for mode 8 alone.
    if (mode < kStageModeRoulette || mode > kStageModeHairstyle) return nullptr;
    // The factory's answer is final: a null is passed on, with no fallback to the kind's own
    // screen.
    if (TestFactory()) return TestFactory()(mode);
    switch (mode) {
    case kStageModeRoulette:
        return MakeStageRoulette();
    case kStageModeBonus:
        return MakeStageBonus();
    case kStageModeResults:
        return MakeStageResults();
    case kStageModeGift:
        return MakeStageGift();
    case kStageModeShop:
        return MakeStageShop();
    case kStageModePartnerChoice:
        return MakeStagePartnerChoice();
    case kStageModeProfile:
        return MakeStageProfile();
    default:
        return MakeStageHairstyle();
    }
}

// The factory stays in force for the whole process until another call replaces it, so a test
// passes an empty one when finished.
void SetStageSubScreenFactoryForTest(C_StageSubScreenFactory factory)
{
    TestFactory() = std::move(factory);
}
