// The game's own states, as the model registers them.
#include "game/GameParts.h"

#include "board/Scenario.h"
#include "engine/EngineStates.h"
#include "engine/GameState.h"
#include "menus/MenuOfTitle.h"
#include "menus/StateOfStartUp.h"

std::vector<C_Model::Registration> GameStates()
{
    return {
        // 1: C_Menu, the engine's test state
        {1, [] { return static_cast<C_GameState*>(new C_Menu()); }},
        // 2: C_AviState, the start-up videos
        {2, [] { return static_cast<C_GameState*>(new C_AviState()); }},
        // 3: C_MenuOfTitle, the title menu
        {3, [] { return static_cast<C_GameState*>(new C_MenuOfTitle()); }},
        // 4: C_StateOfStartUp, the new-game setup
        {4, [] { return static_cast<C_GameState*>(new C_StateOfStartUp()); }},
        // 5: C_Scenario, the game itself
        {5, [] { return static_cast<C_GameState*>(new C_Scenario()); }},
        // 6: C_AviEndState, the credits video
        {6, [] { return static_cast<C_GameState*>(new C_AviEndState()); }},
        // 7: C_Quit
        {7, [] { return static_cast<C_GameState*>(new C_Quit()); }},
    };
}
