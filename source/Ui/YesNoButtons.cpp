/*
 * Updates and draws a yes and no pair and reduces mouse and controller input to one answer per
 * frame: 1, 2 or 0. An OK-only pair leaves `no` null, so each use of it is checked first.
 */
#include "YesNoButtons.h"

#include "UiBackend.h"
#include "engine/InputState.h"
#include "engine/ScanCodes.h"

C_YesNoButtons::C_YesNoButtons(const S_YesNoLayout& layout, bool okOnly)
    : yes(std::make_unique<C_Button>(kYesPicture)), noFirst(layout.noFirst)
{
    if (okOnly) {
        yes->SetPosition(layout.no.x, layout.no.y);
        return;
    }
    yes->SetPosition(layout.yes.x, layout.yes.y);
    no = std::make_unique<C_Button>(kNoPicture);
    no->SetPosition(layout.no.x, layout.no.y);
}

C_YesNoButtons::~C_YesNoButtons() = default;

int C_YesNoButtons::Update()
{
    yes->Update();
    if (no) no->Update();
    // The buttons are read before the controller, and yes before no, so if both read pressed in
    // one frame the answer is 1.
    if (yes->GetState() == kInputPressed) return 1;
    if (no && no->GetState() == kInputPressed) return 2;
    const int pad = PadAnswer(kInputPressed, no && no->IsMouseOver());
    // Without a no button, B's 2 becomes 1, so an OK-only pair never answers 2.
    return pad != 0 && !no ? 1 : pad;
}

int PadAnswer(int when, bool overNo)
{
    C_UiBackend& ui = C_UiBackend::Get();
    // A over the no button is that button's press, which its owner reads.
    if (ui.GetKeyState(kKeyPadYes) == when && !overNo) return 1;
    if (ui.GetKeyState(kKeyPadNo) == when) return 2;
    return 0;
}

bool C_YesNoButtons::IsMouseOver() const
{
    return yes->IsMouseOver() || (no && no->IsMouseOver());
}

void C_YesNoButtons::Draw()
{
    // The button drawn second lies on top where the pictures overlap.
    if (no && noFirst) no->Draw();
    yes->Draw();
    if (no && !noFirst) no->Draw();
}

void PlayAnswerSound(int answer)
{
    if (answer == 1) C_UiBackend::Get().PlaySound("8001.wav");
    if (answer == 2) C_UiBackend::Get().PlaySound("8002.wav");
}
