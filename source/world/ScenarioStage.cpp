// The stage before its screen exists: it installs itself as the world's stage link and is always
// ready, so that scripts run through without showing anything.
#include "world/ScenarioStage.h"

#include "world/GameWorld.h"

namespace {
// Set by GetInstance and put back to null by the destructor, so it does not dangle once the stage
// is deleted.
C_ScenarioStage* s_Stage = nullptr;
}

C_ScenarioStage* C_ScenarioStage::GetInstance()
{
    // The pointer is assigned only after the constructor returns: while that runs, PeekInstance
    // still answers null and a nested GetInstance would start a second stage.
    if (!s_Stage) s_Stage = new C_ScenarioStage(); // owned by the in-game state, which deletes it
    return s_Stage;
}

// Lets a caller test for the stage without creating one, which would also take over the world's
// stage link.
C_ScenarioStage* C_ScenarioStage::PeekInstance()
{
    return s_Stage;
}

C_ScenarioStage::C_ScenarioStage()
{
    // Without a world the stage is still created, but no link is set, and a world made later does
    // not get it from here.
    if (C_GameWorld* world = C_GameWorld::GetInstance()) world->p_StageLink = this;
}

C_ScenarioStage::~C_ScenarioStage()
{
    // The link is cleared only while it still points here, so a stage link installed since then
    // survives this one's end.
    if (C_GameWorld* world = C_GameWorld::GetInstance(); world && world->p_StageLink == this)
        world->p_StageLink = nullptr;
    if (s_Stage == this) s_Stage = nullptr;
}

void C_ScenarioStage::Update() {}
void C_ScenarioStage::Draw() {}
bool C_ScenarioStage::IsReady() const
{
    // No operation here takes time, so a script that waits for the stage goes straight on.
    return true;
}
int C_ScenarioStage::GetResult() const
{
    return -1;
}
int C_ScenarioStage::GetChoice() const
{
    // Options count from 1, so a script that asks gets its first option.
    return 1;
}
int C_ScenarioStage::GetRouletteResult() const
{
    // A picked place is told as place + 1: place 0 would be 1, which leaves 0 for no roulette.
    return 0;
}
std::string C_ScenarioStage::GetResultsText() const
{
    return {};
}
void C_ScenarioStage::SetPartnerChoice(int, int) {}
int C_ScenarioStage::GetPartnerChoice(int) const
{
    // SetPartnerChoice drops its values, so this is 0 whatever was set before.
    return 0;
}
void C_ScenarioStage::SetBackgroundTint(int, int, int, int) {}
void C_ScenarioStage::Fade(int, int, int, int, int) {}
void C_ScenarioStage::ShowBackground(int) {}
void C_ScenarioStage::HideBackground() {}
void C_ScenarioStage::ShowPatternBackground(bool) {}
void C_ScenarioStage::Shake(int) {}
void C_ScenarioStage::ShowEventPicture(int, bool) {}
void C_ScenarioStage::ShowEndingPicture(int, bool) {}
void C_ScenarioStage::FadeEndingPicture(int, bool) {}
void C_ScenarioStage::ShowCaption(float, float, int, const std::string&) {}
void C_ScenarioStage::Say(int, const std::string&, const std::string&, float) {}
void C_ScenarioStage::AskChoice(int, const std::string&) {}
void C_ScenarioStage::SetDialogInputLocked(bool) {}
void C_ScenarioStage::ShowPortrait(int, int, int, int) {}
void C_ScenarioStage::HidePortrait(int, int) {}
void C_ScenarioStage::MovePortrait(int, int) {}
void C_ScenarioStage::SetPortraitAnimation(int, int) {}
void C_ScenarioStage::OpenRoulette() {}
void C_ScenarioStage::OpenBonus() {}
void C_ScenarioStage::OpenResultsVariant0() {}
void C_ScenarioStage::OpenResultsVariant1() {}
void C_ScenarioStage::OpenResultsVariant2() {}
void C_ScenarioStage::OpenGift(int) {}
void C_ScenarioStage::OpenShop() {}
void C_ScenarioStage::OpenPartnerChoice() {}
void C_ScenarioStage::OpenProfile() {}
void C_ScenarioStage::OpenHairstyle() {}
void C_ScenarioStage::NextChoiceScene() {}
void C_ScenarioStage::NextEndingScene() {}
