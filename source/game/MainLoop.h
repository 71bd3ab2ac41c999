#pragma once
// The program's run, shared by the game's entry point and the headless driver: works out the data
// folder and the player's folder and enters the data folder, makes C_Game, runs the message loop (a
// frame whenever no message waits) until the quit message or the quit flag, tears down, and reports
// a fatal failure.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct RunOptions
{
    std::string commandLine;
    // The data folder and the player's folder as the command line names them (empty: not named).
    std::string dataFolder;
    std::string saveFolder;
    // Full screen or a window for this run, over what the settings keep (unset: as they keep it).
    std::optional<bool> fullscreen;
    // The generator's seed; without one it is seeded with the calendar time.
    std::optional<uint32_t> seed;
    // Runs once after the last frame, while the game still stands (a driver saves the world then).
    std::function<void()> beforeTeardown;
};

// Returns the exit code: 0 after a normal end, 1 after a fatal report or when no folder holds the
// game's data.
int RunGame(const RunOptions& options);
