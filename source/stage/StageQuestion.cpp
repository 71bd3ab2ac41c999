/*
 * Draws a yes/no question on its panel and polls the buttons; the answer is returned in the frame
 * of the click alone, so the caller must act on it then.
 */
#include "stage/StageQuestion.h"

#include "stage/StageScreenKit.h"

namespace {
constexpr S_YesNoLayout kLayout{{279, 370}, {351, 370}};
} // namespace

C_StageQuestion::C_StageQuestion()
    : p_Panel(stagescreen::Ui().MakeTemplateSprite("MNU_2_5.txt")), buttons(kLayout)
{
}

C_StageQuestion::~C_StageQuestion() = default;

int C_StageQuestion::Update()
{
    const int answer = buttons.Update();
    PlayAnswerSound(answer);
    return answer;
}

void C_StageQuestion::Draw(const std::string& question)
{
    p_Panel->Draw(-100, 0);
    stagescreen::Ui().DrawTextBox(190, 305, 230, 65, 0, question, kWhite, -1.0f);
    buttons.Draw();
}
