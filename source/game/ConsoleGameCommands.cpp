// The console's commands that reach the game itself: "run" starts a script on the stage.
#include "engine/Console.h"

#include "engine/Model.h"
#include "engine/StateIds.h"
#include "world/GameWorld.h"

#include <string>

void C_Console::RunScript(int id)
{
    // A script runs on the stage of the game itself; anywhere else there is nothing to run it.
    C_Model* model = C_Model::GetInstance();
    C_GameWorld* world = C_GameWorld::GetInstance();
    if (!model || !world || model->GetCurrentStateId() != kStateBoard) {
        Reply("Run " + std::to_string(id) + ": scripts run only in the game (state 5)");
        return;
    }
    // Raises the event flag, which queues its script, and shows the in-game state's script stage.
    world->SetFlag(id, 1, 0);
    if (world->p_ScenarioLink) world->p_ScenarioLink->SetMode(1, 0);
    open = 0;
}
