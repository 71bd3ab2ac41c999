#pragma once
// What the console's "run" reaches of the game: scripts belong to the world and run on the in-game
// state's stage, both above the engine, so the game's composition implements this and installs it
// at start-up. With none installed, "run" only replies that scripts run in the game.
class C_ConsoleScriptRunner
{
public:
    virtual ~C_ConsoleScriptRunner() = default;
    // Starts script `id` on the stage; false where none can run (outside the in-game state).
    virtual bool RunScript(int id) = 0;

    // The installed runner; null when none is.
    static C_ConsoleScriptRunner* GetInstance() { return installed; }
    // Installs `runner` (not owned; null removes it).
    static void SetInstance(C_ConsoleScriptRunner* runner) { installed = runner; }

private:
    static inline C_ConsoleScriptRunner* installed = nullptr;
};
