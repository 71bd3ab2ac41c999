// The sub-screens of the stage. Each kind's screen is still to be built; until then its factory
// makes nothing and the stage treats a script's opening of it as done at once.
#include "world/StageSubScreens.h"

#include <utility>

namespace {
C_StageSubScreenFactory& TestFactory()
{
    static C_StageSubScreenFactory factory;
    return factory;
}
} // namespace

std::unique_ptr<C_StageSubScreen> MakeStageRoulette()
{
    return nullptr;
}
std::unique_ptr<C_StageSubScreen> MakeStageBonus()
{
    return nullptr;
}
std::unique_ptr<C_StageSubScreen> MakeStageResults()
{
    return nullptr;
}
std::unique_ptr<C_StageSubScreen> MakeStageGift()
{
    return nullptr;
}
std::unique_ptr<C_StageSubScreen> MakeStageShop()
{
    return nullptr;
}
std::unique_ptr<C_StageSubScreen> MakeStagePartnerChoice()
{
    return nullptr;
}
std::unique_ptr<C_StageSubScreen> MakeStageProfile()
{
    return nullptr;
}
std::unique_ptr<C_StageSubScreen> MakeStageHairstyle()
{
    return nullptr;
}

std::unique_ptr<C_StageSubScreen> MakeStageSubScreen(int mode)
{
    if (mode < kStageModeRoulette || mode > kStageModeHairstyle) return nullptr;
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

void SetStageSubScreenFactoryForTest(C_StageSubScreenFactory factory)
{
    TestFactory() = std::move(factory);
}
