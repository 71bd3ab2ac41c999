// The console's commands that reach the game itself: "run" starts a script on the stage.
#include "game/GameParts.h"

#include "engine/ConsoleScriptRunner.h"
#include "engine/Model.h"
#include "engine/StateIds.h"
#include "world/GameWorld.h"

namespace {
class C_GameScriptRunner final : public C_ConsoleScriptRunner
{
public:
    bool RunScript(int id) override
    {
        // A script runs on the stage of the game itself; anywhere else there is nothing to run it.
        C_Model* model = C_Model::GetInstance();
        C_GameWorld* world = C_GameWorld::GetInstance();
        if (!model || !world || model->GetCurrentStateId() != kStateBoard) return false;
        // Raises the event flag, which queues its script, and shows the in-game state's script stage.
        world->SetFlag(id, 1, 0);
        if (world->p_ScenarioLink) world->p_ScenarioLink->SetMode(1, 0);
        return true;
    }
};
} // namespace

C_ConsoleScriptRunner& GameScriptRunner()
{
    static C_GameScriptRunner runner;
    return runner;
}
