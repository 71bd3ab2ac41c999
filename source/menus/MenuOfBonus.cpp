/*
 * Restarts the bonus page from the current party member, or from null without a world, and draws
 * it over the shared background.
 */
#include "menus/MenuOfBonus.h"

#include "Ui/ScreenOverlays.h"
#include "world/GameWorld.h"

void C_MenuOfBonus::Reset()
{
    const C_GameWorld* world = menu::World();
    Start(world ? world->GetPartyMember(-1) : nullptr);
}

void C_MenuOfBonus::Draw()
{
    C_PatternBackground::GetInstance()->Draw();
    C_BonusPoints::Draw();
}
