// What the world keeps of the player's changes in the settings file.
#include "world/GameWorld.h"

bool C_GameWorld::KeepSettings(const S_KeptSettings& values, std::string* why)
{
    S_KeptValues all;
    static_cast<S_KeptSettings&>(all) = values;
    return kept.Keep(E_KeptGroup::kSettings, all, why);
}

bool C_GameWorld::KeepPaceOfLines(std::string* why)
{
    S_KeptValues all;
    all.autoAdvance = autoAdvance ? 1 : 0;
    all.waitForReader = waitForReader ? 1 : 0;
    return kept.Keep(E_KeptGroup::kPace, all, why);
}
