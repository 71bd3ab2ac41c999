// The board's picture, back to front: ground, upper layer with the pawns, signs and heads, the
// egg, the portrait, the card, the fade, the question board, the arrows, the step counter and the
// dialogue box.
#include "board/BoardParts.h"
#include "board/BoardPawn.h"
#include "board/BoardWorld.h"

#include "Ui/ScenarioDig.h"
#include "Ui/ScreenOverlays.h"
#include "Ui/UiBackend.h"
#include "Ui/YesNoBox.h"

#include "world/GameWorld.h"

#include <array>
#include <cmath>

void C_BoardWorld::Draw()
{
    if (!active || !shown) {
        p_MiniMap->Draw();
        return;
    }
    // 1. the first visible cell
    double r0 = 0;
    double c0 = 0;
    PixelToCell(view.x, view.y, r0, c0);
    // 2. the ground (cells beyond the grid's columns are not drawn: they would only be cells of
    // the row before or after, far off the screen)
    for (int r = static_cast<int>(std::trunc(r0 - 3)); r < r0 + 25; ++r)
        for (int c = static_cast<int>(std::trunc(c0)) - 3; c < static_cast<int>(std::trunc(c0 + 10)); ++c)
            if (board::IsOnGrid(r, c))
                cells[static_cast<size_t>(board::CellIndex(r, c))].DrawLowerLayers(view);
    // 3. the upper layer and the pawns, row by row so that nearer cells cover farther ones
    for (int r = static_cast<int>(std::trunc(r0 - 8)); r < r0 + 32; ++r)
        for (int c = static_cast<int>(std::trunc(c0)) - 6; c < static_cast<int>(std::trunc(c0 + 13)); ++c) {
            if (!board::IsOnGrid(r, c)) continue;
            const int k = board::CellIndex(r, c);
            cells[static_cast<size_t>(k)].DrawUpperLayer(view);
            DrawPawnsOn(k);
        }
    // 4. the destination sign and the partners' heads at the date places
    const board::MapPoint sign = board::CellPosition(board::TruncateCoordinate(destinationRow),
                                                     board::TruncateCoordinate(destinationColumn));
    p_DestinationSign->Draw(sign.x - view.x, sign.y - view.y);
    DrawHeads();
    // 5. the step egg
    p_StepEgg->Draw();
    // 6. a human player's portrait
    C_BoardPawn* current = GetCurrentPawn();
    if (current && !current->IsComputer()) current->DrawPortrait();
    // 7. the card on display
    if (cardState != 0 && p_CardSprite) p_CardSprite->Draw(cardPosition.x, cardPosition.y);
    // 8. the fade
    C_FadeOverlay::GetInstance()->Draw();
    // 9. the question on the yes/no board
    DrawQuestion();
    // 10. the direction arrows
    if (current && current->IsChoosingDirection()) DrawArrows();
    // 11. the steps left
    if (current && current->IsStepCounterShown()) DrawStepCounter();
    // 12. the dialogue box
    p_DialogueBox->Draw();
}

void C_BoardWorld::DrawPawnsOn(int cell)
{
    // At most four pawns: kept on the stack, since this runs for every cell drawn.
    std::array<C_BoardPawn*, kMaxPlayers> here{};
    size_t count = 0;
    for (const auto& pawn : pawns)
        if (pawn->GetCellIndex() == cell && count < here.size()) here[count++] = pawn.get();
    if (count == 0) return;
    if (count == 1) {
        here[0]->Draw(view);
        return;
    }
    // Back to front by stacking slot: up (3), left (1), right (2), the walking ones (0, twice),
    // then down (4). Each pick draws the first pawn left of that slot; a pawn left over is not drawn.
    static constexpr uint32_t kPicks[6] = {3, 1, 2, 0, 0, 4};
    for (uint32_t slot : kPicks)
        for (C_BoardPawn*& pawn : here)
            if (pawn && pawn->GetStackSlot() == slot) {
                pawn->Draw(view);
                pawn = nullptr;
                break;
            }
}

void C_BoardWorld::DrawHeads()
{
    const bool kindOne = p_World && p_World->GetMemberKind(static_cast<int>(currentPlayer)) == 1;
    for (int p = 0; p < kPlaces; ++p) {
        // The partner (0-5) of the appointment, judged before it picks a head of the member's kind.
        const int icon = appointmentIcons[static_cast<size_t>(p)];
        if (icon < 0 || icon >= kHeads / 2) continue;
        const int head = icon + (kindOne ? kHeads / 2 : 0);
        const CellRC& at = placePoints[static_cast<size_t>(p)];
        const board::MapPoint pos = board::CellPosition(at.row, at.column);
        heads[static_cast<size_t>(head)]->Draw(pos.x - view.x, pos.y - view.y);
    }
}

void C_BoardWorld::DrawQuestion()
{
    C_YesNoBoard* yesNo = C_YesNoBoard::PeekInstance();
    if (!yesNo || !yesNo->IsVisible()) return;
    yesNo->Draw();
    std::string text;
    if (p_World) {
        if (questionText == 200) {
            const C_BoardPawn* current = GetCurrentPawn();
            const int value = current ? GetCellValue(current->GetCellIndex()) : 0;
            // The question, then the text of the cell's place; a cell of value 0 names no place,
            // and text 200 + 0 would be the question a second time.
            text = p_World->GetMessage(200);
            if (value != 0) text += p_World->GetMessage(static_cast<uint32_t>(200 + value));
        } else {
            text = p_World->GetMessage(static_cast<uint32_t>(questionText));
        }
    }
    const C_Vector2 at = yesNo->GetPosition();
    C_UiBackend::Get().DrawTextBox(at.x + 35, at.y + 65, 235, 65, 16, text, 0xFFFFFFFF, -1.0f);
}

void C_BoardWorld::DrawArrows()
{
    static constexpr double kOffsets[4][2] = {{50, 25}, {-50, 25}, {50, -25}, {-50, -25}};
    const board::MapPoint origin = GetCurrentPawn()->GetArrowOrigin();
    for (int d = 0; d < 4; ++d)
        if (IsArrowShown(d))
            arrows[static_cast<size_t>(d)]->Draw(origin.x + kOffsets[d][0], origin.y + kOffsets[d][1]);
}

void C_BoardWorld::DrawStepCounter()
{
    p_StepSprite->Draw(260, 100);
    const uint32_t n = GetCurrentPawn()->GetRemainingSteps();
    if (n < 10) {
        p_StepNumber->SetAnimation(n);
        p_StepNumber->Draw(366, 95);
        return;
    }
    p_StepNumber->SetAnimation(n / 10 % 10);
    p_StepNumber->Draw(334, 95);
    p_StepNumber->SetAnimation(n % 10);
    p_StepNumber->Draw(400, 95);
}
