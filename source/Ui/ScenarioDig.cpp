/*
 * Runs a bottom window that is either a timed message or a list of answers, as a small state
 * machine. A message goes from kTyping to kComplete to kClosed; a choice goes from kChoice
 * straight to kClosed. Update samples the clock into now, lets GoesOnNow close the window by time
 * or pace, and only then reads input. Draw takes part too: the text box reports when the typing
 * has ended, and that completes the message.
 */
#include "ScenarioDig.h"

#include "engine/InputState.h"
#include "engine/PadLayout.h"
#include "engine/ScanCodes.h"

#include <algorithm>

C_ScenarioDig::C_ScenarioDig()
{
    Init();
}

C_ScenarioDig::~C_ScenarioDig()
{
    rowSheet.reset();
    faceSheet.reset();
}

void C_ScenarioDig::Init()
{
    x = 0;
    y = 360;
    width = 600;
    height = 135;
    fixed = 1;
    active = 0;
    showBackground = showFrame = showTitle = showIcons = 0;
    backA = 179;
    backR = 0;
    backG = 80;
    backB = 150;
    // The same colour as the four parts above, packed as ARGB: 179 is B3, 0 is 00, 80 is 50 and
    // 150 is 96.
    backColour = 0xB3005096;
    C_UiBackend& ui = C_UiBackend::Get();
    rowSheet = ui.MakeTemplateSprite("C_0001.txt");
    faceSheet = ui.MakeTemplateSprite("GUI_0001.txt");
    textPos = {x + 155, y + 85};
    textSize = {570, 115};
    hoverColour = 0x80ED9DAD;
    pressColour = 0x8095A967;
    state = kClosed;
}

void C_ScenarioDig::ShowMessage(int faceIndex, const std::string& message, float seconds)
{
    if (state != kClosed) return;
    state = kTyping;
    active = 1;
    face = faceIndex;
    faceSheet->SetAnimation(static_cast<unsigned>(faceIndex));
    shownAt = textStart = static_cast<float>(C_UiBackend::Get().GetGameSeconds());
    duration = seconds;
    text = message;
    completedAt = hurriedSince = -1.0f;
}

void C_ScenarioDig::ShowChoice(int count, const std::string& options)
{
    if (state != kClosed) return;
    state = kChoice;
    active = 1;
    keysLead = false;
    faceSheet->SetAnimation(0);
    face = 0;
    choiceCount = count;
    // With -1 here and the long duration, the time test in GoesOnNow reads now + 1 >= 100000, so
    // in ordinary play a choice ends by a picked row.
    shownAt = -1.0f;
    duration = 100000.0f;
    text = options;
    textStart = -1.0f;
}

void C_ScenarioDig::Close()
{
    state = kClosed;
    active = 0;
}

void C_ScenarioDig::Complete()
{
    textStart = -1.0f;
    state = kComplete;
    // Uses the clock sampled by the last Update, because Draw can call this as well.
    completedAt = now;
}

void C_ScenarioDig::SetFastForward(bool on)
{
    fastForward = on;
    if (!on) hurriedSince = -1.0f;
}

bool C_ScenarioDig::GoesOnNow()
{
    const bool message = state == kTyping || state == kComplete;
    // Choices and locked messages go by display time alone, whatever pace the owner has set.
    if (!message || inputLocked) return now - shownAt >= duration;
    if (fastForward) {
        if (state == kTyping) Complete();
        // Set only on the first hurried frame, so the 0.15 seconds are counted once and not
        // restarted each frame.
        if (hurriedSince < 0.0f) hurriedSince = now;
        return now - hurriedSince >= kFastForwardSeconds;
    }
    if (autoAdvance) {
        if (state == kTyping && text.empty()) Complete(); // nothing to type out, nothing to draw
        // Typing that took 3 seconds leaves the whole text up for 3 more; typing that took 0.4
        // seconds leaves it for the minimum of 1.
        return state == kComplete &&
               now - completedAt >= std::max(kLeastReadingSeconds, completedAt - shownAt);
    }
    if (waitForReader) return false;
    return now - shownAt >= duration;
}

void C_ScenarioDig::Update()
{
    now = static_cast<float>(C_UiBackend::Get().GetGameSeconds());
    if (!active) return;
    rowSheet->Advance();
    faceSheet->Advance();
    if (GoesOnNow()) {
        Close();
        return;
    }
    C_BasicDig::Update();
    C_UiBackend& ui = C_UiBackend::Get();
    switch (state) {
    case kTyping:
        // One press does one step: it completes the text here, and closing takes another press in
        // a later frame.
        if (!inputLocked && (leftButton == kInputPressed || ui.GetKeyState(kKeyEnter) == kInputPressed))
            Complete();
        break;
    case kComplete:
        if (!inputLocked && (leftButton == kInputPressed || ui.GetKeyState(kKeyEnter) == kInputPressed))
            Close();
        break;
    case kChoice:
        UpdateChoice();
        break;
    default:
        break;
    }
}

void C_ScenarioDig::HoverRow(int buttonState)
{
    // Rows count from 1, so row 3 with the text at y 445 puts the bar at 445 + 54 - 2 = 497.
    highlightPos = {textPos.x, textPos.y + kRowPitch * (highlighted - 1) - 2};
    if (buttonState == kInputHeld) {
        hover = 2;
    } else if (buttonState == kInputReleased) {
        // The row is copied before the highlight is cleared. The owner reads chosen after the
        // window closes, and the next choice opens with no row lit.
        chosen = highlighted;
        Close();
        highlighted = 0;
    } else {
        hover = 1;
    }
}

void C_ScenarioDig::UpdateChoice()
{
    hover = 0;
    C_UiBackend& ui = C_UiBackend::Get();
    // A controller's A takes the lit row wherever the pointer stands, so it is not the left button
    // here; the d-pad moves the light, not the pointer.
    static const C_PadLayout choosing =
        C_PadLayout(C_PadLayout::Standard()).SetNavigates(false).SetMouseButton(plat::PadButton::A, -1);
    ui.UsePadLayout(choosing);
    // Up or Down takes the light off the pointer's row; the pointer moved or a click gives it back.
    if (mouseX != choiceMouseX || mouseY != choiceMouseY || leftButton == kInputPressed) keysLead = false;
    choiceMouseX = mouseX;
    choiceMouseY = mouseY;
    const int down = ui.GetKeyState(kKeyDown), up = ui.GetKeyState(kKeyUp);
    const int padTake = ui.GetKeyState(kKeyPadYes);
    const bool inText = textPos.x < mouseX && mouseX < textPos.x + textSize.x && textPos.y < mouseY &&
                        mouseY < textPos.y + textSize.y;
    if (inText && !keysLead) {
        // At mouse y 500 this is (500 - 445) / 27 = 2, the third row. Below the last row the
        // function returns with hover at 0, so no bar is drawn.
        const int row = (mouseY - static_cast<int>(textPos.y)) / kRowPitch;
        if (row + 1 > choiceCount) return;
        highlighted = row + 1;
        // Without an Up or Down release the pointer decides. Otherwise the code falls through with
        // the pointer's row already lit, and the key steps on from there.
        if (down != kInputReleased && up != kInputReleased) {
            HoverRow(leftButton != kInputUp ? leftButton : padTake);
            return;
        }
        keysLead = true;
    }
    // Without any row the keys have nothing to move through (and the wrap would divide by zero).
    if (choiceCount <= 0) return;
    if (down == kInputReleased) {
        // Wraps at both ends. From 0, when nothing is lit yet, Down goes to the first row and Up
        // to the last.
        highlighted = highlighted >= choiceCount ? 1 : highlighted + 1;
    } else if (up == kInputReleased) {
        highlighted = highlighted <= 1 ? choiceCount : highlighted - 1;
    }
    if (highlighted == 0) return;
    const int enter = ui.GetKeyState(kKeyEnter);
    HoverRow(enter != kInputUp ? enter : padTake);
}

void C_ScenarioDig::Draw()
{
    if (!active) return;
    DrawParts();
    faceSheet->Draw(x, y);
    if (hover == 1 || hover == 2)
        rowSheet->DrawEx(highlightPos.x, highlightPos.y, 570, 27, hover == 1 ? hoverColour : pressColour);
    C_UiBackend& ui = C_UiBackend::Get();
    if (!text.empty()) {
        const bool done =
            ui.DrawTextBox(textPos.x, textPos.y, textSize.x, textSize.y, 0, text, 0xFFFFFFFF, textStart);
        // The only place where typing ends on its own; an empty text never gets here.
        if (done && state == kTyping) Complete();
    }
    if (!speaker.empty()) ui.DrawString(45, 442, 0, speaker, 0xFFFFFFFF);
}
