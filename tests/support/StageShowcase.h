#pragma once
// A test state that plays a short scene on the scenario stage over the sample world, the way a
// script would drive it: a background, two portraits entering one after the other (the player from
// the left, a partner from the right), a line of the partner's, then a three-row choice. Each step
// is issued once the stage is ready again. Registered only by test programs.
#include "engine/GameState.h"

class C_ScenarioStage;

class C_StageShowcase : public C_GameState
{
public:
    C_StageShowcase();
    ~C_StageShowcase() override;

    void Update() override;
    void Draw() override;

private:
    C_ScenarioStage* stage = nullptr;
    int step = 0;
};
