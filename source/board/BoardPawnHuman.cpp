// The human turn: a phase machine run once a frame from the pawn's update. 0 shows the rest message
// (or goes on), 1 waits until the player asks for the roll on the main panel, 2 rolls the step egg,
// 3 lets the player walk the rolled steps with the arrows or the keypad (steps may be taken back)
// until the move is confirmed, 4 handles the landing cell, 5 ends the turn. Each phase does its
// entry work in the first frame after the phase changed.
#include "Ui/PortraitDoll.h"
#include "board/BoardParts.h"
#include "board/BoardPawn.h"
#include "board/BoardWorld.h"
#include "board/StepEgg.h"

#include "Ui/MouseCursor.h"
#include "Ui/ScenarioDig.h"
#include "Ui/UiBackend.h"
#include "Ui/YesNoBox.h"

#include "engine/InputState.h"
#include "engine/PadLayout.h"
#include "engine/ScanCodes.h"

#include "world/GameWorld.h"

namespace {

// The directions a corridor may go on in after a step in direction d, in the order examined; the
// way back (3 - d) is never one of them.
constexpr uint32_t kOnward[4][3] = {{0, 1, 2}, {1, 3, 0}, {2, 3, 0}, {3, 1, 2}};

// Each arrow's box: the neighbour cell's 100 x 50 box, relative to the current cell's box.
constexpr double kArrowBox[4][4] = {
    {50, 150, 25, 75},  // 0: x from, x to, y from, y to
    {-50, 50, 25, 75},  // 1
    {50, 150, -25, 25}, // 2
    {-50, 50, -25, 25}, // 3
};

bool YesChosen(C_YesNoBoard& yesNo)
{
    return yesNo.GetYesState() == kInputReleased ||
           C_UiBackend::Get().GetKeyState(kKeySpace) == kInputReleased;
}

bool NoChosen(C_YesNoBoard& yesNo)
{
    return yesNo.GetNoState() == kInputReleased ||
           C_UiBackend::Get().GetKeyState(kKeyEscape) == kInputReleased;
}

} // namespace

void C_BoardPawn::EnterHumanPhase(uint32_t phase)
{
    humanPhase = phase;
    humanPhaseEntered = 1;
}

void C_BoardPawn::SetPanelSlide(bool in)
{
    C_GameWorld* world = Game();
    if (world && world->p_PanelLink) world->p_PanelLink->SlidePanel(in);
}

bool C_BoardPawn::IsDialogueOpen() const
{
    return p_DialogueBox && p_DialogueBox->IsActive();
}

void C_BoardPawn::UpdateHumanTurn()
{
    if (p_Doll) p_Doll->UpdateSlide();
    switch (humanPhase) {
    case 0:
        HumanStart();
        break;
    case 1:
        HumanWaitForRoll();
        break;
    case 2:
        HumanRoll();
        break;
    case 3:
        HumanChooseSteps();
        break;
    case 4:
        HumanLanding();
        break;
    case 5:
        HumanEnd();
        break;
    default:
        break;
    }
}

void C_BoardPawn::HumanStart()
{
    if (humanPhaseEntered) {
        humanPhaseEntered = 0;
        ShowAppointmentIcons();
        if (restTurns == 0) {
            EnterHumanPhase(1);
            return;
        }
        SetPanelSlide(false);
        const C_GameWorld* world = Game();
        if (p_DialogueBox && world)
            p_DialogueBox->ShowMessage(0, world->GetMessage(static_cast<uint32_t>(GetRestText())),
                                       messageTime);
        return;
    }
    if (!IsDialogueOpen()) EnterHumanPhase(5);
}

void C_BoardPawn::HumanWaitForRoll()
{
    C_GameWorld* world = Game();
    C_PanelLink* panel = world ? world->p_PanelLink : nullptr;
    if (humanPhaseEntered) {
        humanPhaseEntered = 0;
        SetPanelSlide(true);
        // Cards are locked for a turn without items.
        if (noItemTurns > 0) {
            if (panel)
                panel->SetAction(1);
            else if (world)
                world->cardPhase = 1;
        }
        return;
    }
    if (panel && panel->IsRollRequested() && !IsDialogueOpen()) {
        // A card still on display holds the roll back until it is gone.
        const C_BoardWorld* board = Board();
        if (board && board->GetPendingAction() != 0) return;
        panel->ClearRollRequest();
        EnterHumanPhase(2);
        SetPanelSlide(false);
        ShowAppointmentIcons();
        return;
    }
    if (IsDialogueOpen()) {
        ShowAppointmentIcons();
        return;
    }
    // The panel comes back once the mini-map or the free scrolling is over.
    const C_BoardWorld* board = Board();
    const bool miniMapOpen = board && board->GetMiniMap() && board->GetMiniMap()->IsOpen();
    const C_MouseCursor* cursor = C_MouseCursor::PeekInstance();
    const bool scrolling = cursor && cursor->GetShape() >= C_MouseCursor::kScrollUp;
    if (!miniMapOpen && !scrolling) SetPanelSlide(true);
}

void C_BoardPawn::HumanRoll()
{
    C_StepEgg* egg = C_StepEgg::GetInstance();
    if (humanPhaseEntered) {
        humanPhaseEntered = 0;
        SetStackSlot(0);
        RollDice();
        walked = 0;
        ShowAppointmentIcons();
        return;
    }
    if (!egg->IsDone()) return;
    EnterHumanPhase(3);
    // No back arrow at the start of the move.
    RefreshArrows(true);
    stepMode = 1;
    stepCounterShown = 1;
}

void C_BoardPawn::HumanChooseSteps()
{
    humanPhaseEntered = 0;
    // The arrow keys and the d-pad walk as the keypad's 9, 3, 1, 7 do; a controller's B takes the
    // step back, as the back arrow does, instead of letting the view go.
    C_UiBackend::Get().UsePadLayout(C_PadLayout::Walk());
    C_BoardWorld* board = Board();
    if (board)
        for (int d = 0; d < 4; ++d)
            if (C_UiTemplateSprite* arrow = board->GetArrowSprite(d)) arrow->Advance();
    if (arrowRefreshRequest) RefreshArrows(false);
    // The arrows come back one frame after the figure stops.
    if (!arrowsShown && !IsWalking()) arrowRefreshRequest = 1;
    if (rolled != walked) {
        ChooseStep();
        return;
    }
    // All steps used: end the move here?
    arrowsShown = 0;
    C_YesNoBoard& yesNo = *C_YesNoBoard::GetInstance();
    if (!yesNo.IsVisible()) {
        if (board) board->SetConfirmTextId(200);
        yesNo.Show(true);
    }
    if (YesChosen(yesNo)) {
        C_UiBackend::Get().PlaySound("8001.wav");
        EnterHumanPhase(4);
        yesNo.Show(false);
        directionHistory.clear();
        cellHistory.clear();
        walkedHistory.clear();
        stepCounterShown = 0;
    } else if (NoChosen(yesNo)) {
        UndoStep();
        yesNo.Show(false);
    }
    ChooseStep();
}

void C_BoardPawn::HumanLanding()
{
    C_GameWorld* world = Game();
    C_BoardWorld* board = Board();
    const int here = GetCellIndex();
    C_YesNoBoard& yesNo = *C_YesNoBoard::GetInstance();
    if (humanPhaseEntered) {
        humanPhaseEntered = 0;
        if (board) board->RegroupPawns();
        landingMessagePending = 1;
        meetingPending = 0;
        playersHere.clear();
        const int type = board ? board->GetCellType(here) : 0;
        if (board && (type == 1 || type == 2)) playersHere = board->GetPlayersOn(cell, index);
        if (!playersHere.empty()) {
            meetingPending = 1;
            board->SetConfirmTextId(72);
            yesNo.Show(true);
        } else if (world) {
            world->EnterMapEvent(here);
        }
        ShowAppointmentIcons();
    }
    if (meetingPending) {
        if (YesChosen(yesNo)) {
            C_UiBackend::Get().PlaySound("8001.wav");
            meetingPending = 0;
            yesNo.Show(false);
            auto at = [this](size_t k) { return k < playersHere.size() ? playersHere[k] : -1; };
            if (world) world->OpenCharacterPick(at(0), at(1), at(2));
        } else if (NoChosen(yesNo)) {
            C_UiBackend::Get().PlaySound("8002.wav");
            meetingPending = 0;
            yesNo.Show(false);
            if (world) world->EnterMapEvent(here);
        }
    }
    if ((world && !world->IsDramaQueueEmpty()) || meetingPending) return;
    if (landingMessagePending) {
        landingMessagePending = 0;
        if (world && !world->composedMessage.empty()) {
            if (p_DialogueBox) p_DialogueBox->ShowMessage(0, world->composedMessage, messageTime);
            world->composedMessage.clear();
        }
        return;
    }
    if (!IsDialogueOpen()) EnterHumanPhase(5);
}

void C_BoardPawn::HumanEnd()
{
    if (!humanPhaseEntered) return;
    humanPhaseEntered = 0;
    EndTurn();
}

void C_BoardPawn::ChooseStep()
{
    C_BoardWorld* board = Board();
    C_UiBackend& ui = C_UiBackend::Get();
    C_MouseCursor* cursor = C_MouseCursor::GetInstance();
    if (arrowsShown && board) {
        // Hover over an open arrow's box (open intervals).
        const double mx = ui.GetMouseX();
        const double my = ui.GetMouseY();
        int hovered = -1;
        for (int d = 0; d < 4 && hovered < 0; ++d) {
            const double* b = kArrowBox[d];
            if (board->IsArrowShown(d) && mx > arrowOrigin.x + b[0] && mx < arrowOrigin.x + b[1] &&
                my > arrowOrigin.y + b[2] && my < arrowOrigin.y + b[3])
                hovered = d;
        }
        for (int d = 0; d < 4; ++d) {
            const unsigned a = board->GetArrowAnimation(d);
            if (d == hovered) {
                if (a == 0 || a == 2) board->SetArrowAnimation(d, a + 1);
            } else if (a == 1 || a == 3) {
                board->SetArrowAnimation(d, a - 1);
            }
        }
        // Keypad 3, 1, 9, 7 choose directions 0 to 3.
        static constexpr int kKeys[4] = {kKeypad3, kKeypad1, kKeypad9, kKeypad7};
        int chosen = -1;
        for (int d = 0; d < 4; ++d)
            if (ui.GetKeyState(kKeys[d]) == kInputPressed) {
                if (board->IsArrowShown(d)) chosen = d;
                break;
            }
        if (chosen < 0 && ui.GetKeyState(kKeyPadBack) == kInputPressed)
            for (int d = 0; d < 4 && chosen < 0; ++d)
                if (board->IsArrowShown(d) && board->GetArrowAnimation(d) >= 2) chosen = d;
        const int candidate = chosen >= 0 ? chosen : hovered;
        if (candidate >= 0) {
            cursor->SetShape(C_MouseCursor::kHand);
            if (chosen < 0 && ui.GetMouseButtonState(0) != kInputReleased) return;
            const uint32_t d = static_cast<uint32_t>(candidate);
            board->EndFreeScroll();
            autoWalkDirection = d;
            stepMode = 1;
            if (board->GetArrowAnimation(candidate) >= 2) {
                UndoStep();
            } else {
                ui.PlaySound("8001.wav");
                arrowsShown = 0;
                RecordStep();
                StartWalk(d, 1);
            }
            return;
        }
    }
    if (board && board->IsFreeScroll()) {
        if (cursor->GetShape() == C_MouseCursor::kHand) cursor->SetShape(C_MouseCursor::kCentre);
    } else {
        cursor->SetShape(C_MouseCursor::kArrow);
    }
}

void C_BoardPawn::AutoWalk()
{
    if (autoWalkDirection == kNoDirection) return;
    C_BoardWorld* board = Board();
    const int here = GetCellIndex();
    if (board && board->GetCellType(here) != 0) ++walked;
    if (walked < rolled && board && autoWalkDirection < 4) {
        uint32_t next = kNoDirection;
        int open = 0;
        for (uint32_t d : kOnward[autoWalkDirection])
            if (board->IsCellWalkable(board->NeighbourIndex(here, static_cast<int>(d)))) {
                ++open;
                next = d;
            }
        // One way on: the corridor goes on; none (a dead end) or several (a fork): the player chooses.
        autoWalkDirection = open == 1 ? next : kNoDirection;
    } else {
        autoWalkDirection = kNoDirection;
    }
    if (autoWalkDirection != kNoDirection)
        StartWalk(autoWalkDirection, 1);
    else
        stepMode = 0;
    arrowsShown = 0;
}
