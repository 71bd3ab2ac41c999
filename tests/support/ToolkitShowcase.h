#pragma once
// A test state that shows every toolkit widget at once on the sample world: the pattern
// background, the dialogue window (first a message with a speaker, typed out, closing itself after
// two seconds; then a three-row choice), the yes/no board, a tooltip and the drawn cursor (the hand
// while a row is under the mouse). Registered only by test programs, never among the game's states.
#include "engine/GameState.h"

#include "Ui/ScenarioDig.h"

class C_ToolkitShowcase : public C_GameState
{
public:
    C_ToolkitShowcase();
    ~C_ToolkitShowcase() override;

    void Update() override;
    void Draw() override;

    const C_ScenarioDig& GetDialogue() const { return dialogue; }

private:
    C_ScenarioDig dialogue;
    bool choiceShown = false;
};
