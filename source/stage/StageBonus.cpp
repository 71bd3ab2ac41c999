/*
 * Puts the bonus point page on the stage as a sub-screen: the page is started once on the current
 * member, or on null when there is no world, and every update and draw is passed to it.
 */
#include "stage/StageBonus.h"

#include "world/GameWorld.h"

C_StageBonus::C_StageBonus()
{
    const C_GameWorld* world = C_GameWorld::GetInstance();
    points.Start(world ? world->GetPartyMember(-1) : nullptr);
}

C_StageBonus::~C_StageBonus() = default;

int C_StageBonus::Update()
{
    return points.Update();
}

void C_StageBonus::Draw()
{
    points.Draw();
}
