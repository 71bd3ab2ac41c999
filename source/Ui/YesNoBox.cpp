/*
 * Asks the player to confirm, in two forms. The box latches the first answer of its button pair
 * and plays its sound once. The board keeps no answer: its owner calls Show, then Update each
 * frame, and polls the two button states, where a controller's release counts as well as the
 * button's own state.
 */
#include "YesNoBox.h"

#include "Colours.h"
#include "MouseCursor.h"
#include "engine/InputState.h"
#include "engine/ScanCodes.h"

namespace {
// A button released this frame has its own code and so does not count as up yet.
bool PadAnswerUp()
{
    C_UiBackend& ui = C_UiBackend::Get();
    return ui.GetKeyState(kKeyPadYes) == kInputUp && ui.GetKeyState(kKeyPadNo) == kInputUp;
}
} // namespace

C_YesNoBox::C_YesNoBox(const std::string& question, bool okOnly)
    : text(question), panel(C_UiBackend::Get().MakeTemplateSprite("MNU_2_5.txt")),
      buttons(kQuestionBoxLayout, okOnly)
{
}

C_YesNoBox::~C_YesNoBox() = default;

int C_YesNoBox::Update()
{
    // Once answered, the buttons are no longer updated, so the sound cannot play twice.
    if (result != 0) return result;
    result = buttons.Update();
    PlayAnswerSound(result);
    return result;
}

void C_YesNoBox::Draw()
{
    panel->Draw(0, 0);
    buttons.Draw();
    C_UiBackend::Get().DrawTextBox(287, 304, 235, 65, 0, text, kWhite, -1.0f);
    if (buttons.IsMouseOver()) C_MouseCursor::GetInstance()->SetShape(1);
}

C_YesNoBoard::C_YesNoBoard()
{
    Init();
}

C_YesNoBoard::~C_YesNoBoard() = default;

void C_YesNoBoard::Init()
{
    visible = 0;
    padHeldAtShow = 0;
    position = {250, 325};
    yesOffset = {127, 130};
    noOffset = {200, 130};
    yes = std::make_unique<C_Button>(kYesPicture);
    no = std::make_unique<C_Button>(kNoPicture);
    sheet = C_UiBackend::Get().MakeTemplateSprite("SD_YNBOARD.txt");
    // Comes last because SetPosition dereferences both buttons.
    SetPosition(position.x, position.y);
}

void C_YesNoBoard::SetPosition(double x, double y)
{
    position = {x, y};
    yes->SetPosition(x + yesOffset.x, y + yesOffset.y);
    no->SetPosition(x + noOffset.x, y + noOffset.y);
}

void C_YesNoBoard::Show(bool flag)
{
    visible = flag ? 1 : 0;
    // With A held at Show the codes run 0 held, 2 released, 1 up. The guard still stands in the
    // released frame and falls in the next, so that release is not taken for a yes.
    padHeldAtShow = flag && !PadAnswerUp() ? 1 : 0;
    yes->ResetState();
    no->ResetState();
}

int C_YesNoBoard::GetYesState() const
{
    // With the pointer over the no button, A is not a yes; the button's own state decides.
    if (visible && !padHeldAtShow && PadAnswer(kInputReleased, no->IsMouseOver()) == 1) return kInputReleased;
    return yes->GetState();
}

int C_YesNoBoard::GetNoState() const
{
    if (visible && !padHeldAtShow && PadAnswer(kInputReleased, no->IsMouseOver()) == 2) return kInputReleased;
    return no->GetState();
}

void C_YesNoBoard::Update()
{
    if (!visible) return;
    if (padHeldAtShow && PadAnswerUp()) padHeldAtShow = 0;
    sheet->Advance();
    yes->Update();
    no->Update();
}

void C_YesNoBoard::Draw()
{
    if (!visible) return;
    sheet->Draw(position.x, position.y);
    yes->Draw();
    no->Draw();
}
