/*
 * Turns a click on one button into a roll request that stays set until it is cleared. Update
 * raises the request, and Draw shows the button under the same visibility test.
 */
#include "board/RollPanel.h"

#include "board/BoardPawn.h"
#include "board/BoardWorld.h"

#include "Ui/UiBackend.h"

#include "world/GameWorld.h"

namespace {

constexpr int kReleased = 2;

} // namespace

C_RollPanel::C_RollPanel() : p_Button(C_UiBackend::Get().MakeTemplateSprite("SD_ROLL.txt")) {}

C_RollPanel::~C_RollPanel() = default;

// Dropping busy as well lets the button take clicks again; without it Update would return early
// for good.
void C_RollPanel::ClearRollRequest()
{
    rollRequest = false;
    busy = false;
}

void C_RollPanel::SetAction(int action)
{
    if (C_GameWorld* world = C_GameWorld::GetInstance()) world->cardPhase = action;
}

bool C_RollPanel::Shown() const
{
    const C_GameWorld* world = C_GameWorld::GetInstance();
    return slidIn && world && world->panelVisible != 0;
}

// Right and bottom edges are excluded: x runs from 20 to 179, y from 500 to 559.
bool C_RollPanel::Hovered() const
{
    C_UiBackend& ui = C_UiBackend::Get();
    const int x = ui.GetMouseX();
    const int y = ui.GetMouseY();
    return x >= kX && x < kX + kWidth && y >= kY && y < kY + kHeight;
}

void C_RollPanel::Update()
{
    if (!Shown() || busy) return;
    const C_BoardWorld* board = C_BoardWorld::PeekInstance();
    const C_BoardPawn* pawn = board ? board->GetCurrentPawn() : nullptr;
    // Computer pawns and other phases of a human turn ignore the button, though it is still drawn.
    if (!pawn || pawn->IsComputer() || pawn->GetHumanPhase() != 1) return;
    if (Hovered() && C_UiBackend::Get().GetMouseButtonState(0) == kReleased) {
        C_UiBackend::Get().PlaySound("8001.wav");
        rollRequest = true;
        busy = true;
    }
}

void C_RollPanel::Draw()
{
    if (!Shown() || !p_Button) return;
    p_Button->SetAnimation(Hovered() ? 1 : 0);
    p_Button->Draw(kX, kY);
}
