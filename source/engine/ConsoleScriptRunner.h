#pragma once
// What the console's "run" reaches of the game: scripts belong to the world and run on the in-game
// state's stage, both above the engine, so the game's composition implements this and installs it
// at start-up. With none installed, "run" only replies that scripts run in the game.
#include "engine/Installable.h"

class C_ConsoleScriptRunner : public C_Installable<C_ConsoleScriptRunner>
{
public:
    virtual ~C_ConsoleScriptRunner() = default;
    // Starts script `id` on the stage; false where none can run (outside the in-game state).
    virtual bool RunScript(int id) = 0;
};
