#pragma once
// The yes/no question of the shop and the gift: the panel shifted 100 pixels left, the question
// and the two buttons beneath it. The answer plays its own sound.
#include "Ui/UiBackend.h"
#include "Ui/YesNoButtons.h"

#include <memory>
#include <string>

class C_StageQuestion
{
public:
    C_StageQuestion();
    ~C_StageQuestion();

    // 0 while unanswered, 1 yes, 2 no (in the frame of the click only).
    int Update();
    void Draw(const std::string& question);

private:
    std::unique_ptr<C_UiTemplateSprite> p_Panel;
    C_YesNoButtons buttons;
};
