/*
 * Shows the shared widgets through their singletons and owns only the dialogue window. The
 * constructor sets everything up and starts the message, updates move the dialogue on to its
 * choice, and the destructor hides the shared widgets again.
 */
#include "ToolkitShowcase.h"

#include "Ui/MouseCursor.h"
#include "Ui/ScreenOverlays.h"
#include "Ui/YesNoBox.h"

#include "platform/Encoding.h"

C_ToolkitShowcase::C_ToolkitShowcase()
{
    C_PatternBackground::GetInstance()->SetVisible(true);
    C_YesNoBoard* board = C_YesNoBoard::GetInstance();
    board->SetPosition(470, 40);
    board->Show(true);
    C_Tooltip::GetInstance()->Show({540, 250}, plat::Utf8ToCp950("確認存檔"), 2);
    dialogue.SetSpeaker(plat::Utf8ToCp950("林小雨"));
    dialogue.ShowMessage(1, plat::Utf8ToCp950("早安！今天天氣真好，要不要一起去公園散步呢？"), 2.0f);
}

C_ToolkitShowcase::~C_ToolkitShowcase()
{
    C_PatternBackground::GetInstance()->SetVisible(false);
    C_YesNoBoard::GetInstance()->Show(false);
    C_Tooltip::GetInstance()->SetVisible(false);
}

void C_ToolkitShowcase::Update()
{
    C_MouseCursor* cursor = C_MouseCursor::GetInstance();
    cursor->SetShape(C_MouseCursor::kArrow);
    dialogue.Update();
    // The choice waits until the message has closed; choiceShown keeps it from opening again once
    // it has been answered.
    if (!dialogue.IsActive() && !choiceShown) {
        dialogue.ShowChoice(3, plat::Utf8ToCp950("好啊，一起去吧~l;今天想在家休息~l;先去商店買點東西~l;"));
        choiceShown = true;
    }
    // This comes after the arrow was set, so the hand lasts only for frames with a row under the
    // mouse.
    if (dialogue.GetState() == C_ScenarioDig::kChoice && dialogue.GetHover() != 0)
        cursor->SetShape(C_MouseCursor::kHand);
}

void C_ToolkitShowcase::Draw()
{
    // Later widgets cover earlier ones: the background goes first and the cursor last.
    C_PatternBackground::GetInstance()->Draw();
    dialogue.Draw();
    C_YesNoBoard::GetInstance()->Draw();
    C_Tooltip::GetInstance()->Draw();
    C_MouseCursor::GetInstance()->Draw();
}
