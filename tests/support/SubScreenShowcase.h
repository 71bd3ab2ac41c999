#pragma once
// A test state that opens the stage's screens the way the game does: it raises the event flag of
// a sample-world script (QV_SUBSCREEN_SCRIPT from the environment, 350 by default) and then runs
// the world's script queue and the stage every frame, so each screen is opened by its script and
// its result goes back through the interpreter. A small stand-in for the board gives the four
// players their dolls and computer profiles, and the current player stands on the shopping
// street. Registered only by test programs.
#include "Ui/PortraitDoll.h"
#include "engine/GameState.h"
#include "world/WorldDoubles.h"

class C_ScenarioStage;

class C_SubScreenShowcase : public C_GameState
{
public:
    C_SubScreenShowcase();
    ~C_SubScreenShowcase() override;

    void Update() override;
    void Draw() override;

private:
    C_ScenarioStage* stage = nullptr;
    FakeBoard board;
    C_PortraitDoll dolls[4];
    int script = 350;
    bool started = false;
};
