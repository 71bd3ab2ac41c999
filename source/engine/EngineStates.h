#pragma once
// The engine's own game states: the start-up videos (2, the first state of every run), the credits
// video after a finished play-through (6), the quit state (7) and the engine's test state (1), which
// no part of the game asks for.
#include "engine/GameState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class C_VideoPlayer;

// State 1: Escape asks for the quit state, U leaves only the open console drawn. Draws nothing and
// does not clear the screen.
class C_Menu : public C_GameState
{
public:
    C_Menu();
    ~C_Menu() override;
    void HandleInput() override;

private:
    std::vector<std::string> items; // stays empty
};

// State 2: the four start-up videos one after another (one frame between them), each skippable
// with Escape; then the title menu (state 3).
class C_AviState : public C_GameState
{
public:
    static constexpr const char* kVideos[4] = {"anm/telmlogo.bik", "anm/mileslogo.bik", "anm/ovralogo.bik",
                                               "anm/opening.bik"};

    C_AviState();
    ~C_AviState() override;
    void Update() override;
    void Draw() override;

private:
    std::unique_ptr<C_VideoPlayer> p_Player;
    uint8_t playing = 0;
    int32_t stage = 0;
};

// State 6: the credits video "anm/namelist.bik", opened once at the first input call (which runs
// before the first update), then the title menu (state 3).
class C_AviEndState : public C_GameState
{
public:
    static constexpr const char* kVideo = "anm/namelist.bik";

    C_AviEndState();
    ~C_AviEndState() override;
    void HandleInput() override;
    void Update() override;
    void Draw() override;

private:
    std::unique_ptr<C_VideoPlayer> p_Player;
    uint8_t started = 0;
};

// State 7: posts the quit message; the loop ends after the current frame and the normal teardown
// runs.
class C_Quit : public C_GameState
{
public:
    C_Quit();
};
