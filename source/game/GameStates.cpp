// The game's own states, as the model registers them.
#include "game/GameParts.h"

#include "board/Scenario.h"
#include "engine/EngineStates.h"
#include "engine/GameState.h"
#include "engine/StateIds.h"
#include "menus/MenuOfTitle.h"
#include "menus/StateOfStartUp.h"

std::vector<C_Model::Registration> GameStates()
{
    return {
        // 1: C_Menu, the engine's test state
        {kStateTestMenu, [] { return static_cast<C_GameState*>(new C_Menu()); }},
        // 2: C_AviState, the start-up videos
        {kStateVideos, [] { return static_cast<C_GameState*>(new C_AviState()); }},
        // 3: C_MenuOfTitle, the title menu
        {kStateTitle, [] { return static_cast<C_GameState*>(new C_MenuOfTitle()); }},
        // 4: C_StateOfStartUp, the new-game setup
        {kStateSetup, [] { return static_cast<C_GameState*>(new C_StateOfStartUp()); }},
        // 5: C_Scenario, the game itself
        {kStateBoard, [] { return static_cast<C_GameState*>(new C_Scenario()); }},
        // 6: C_AviEndState, the credits video
        {kStateEnding, [] { return static_cast<C_GameState*>(new C_AviEndState()); }},
        // 7: C_Quit
        {kStateQuit, [] { return static_cast<C_GameState*>(new C_Quit()); }},
    };
}
