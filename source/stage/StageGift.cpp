/*
 * Runs the gift page as two states: picking a cell (state 0) and answering the question (state 1).
 * The constructor copies the item ids and icons once, and the later steps work on that copy.
 * Choose sets hovered and Confirm reads it, so the index must survive from the click to the
 * answer; it does, because Choose doesn't run while the question is up. A nonzero result is what
 * ends the screen for the caller.
 */
#include "stage/StageGift.h"

#include "stage/MenuKit.h"
#include "stage/StageQuestion.h"
#include "stage/StageScreenKit.h"
#include "world/GameWorld.h"

using namespace stagescreen;

namespace {
constexpr int kGiftPage = 1; // the second inventory page
} // namespace

C_StageGift::C_StageGift()
    : p_Page(Ui().MakeTemplateSprite("MNU_5_0.txt")), p_Highlight(Ui().MakeTemplateSprite("MNU_2_3.txt")),
      p_Close(Ui().MakeTemplateSprite("MNU_2_2.txt")), p_Frame(Ui().MakeTemplateSprite("MNU_2_4.txt")),
      p_Icons(Ui().MakeTemplateSprite("MNU_2_i2.txt")), p_Question(std::make_unique<C_StageQuestion>())
{
    const C_GameWorld* world = World();
    // Without a member the entries keep id 0, which shows as an empty page that can only be
    // closed.
    if (const C_Character* member = world ? world->GetPartyMember(-1) : nullptr)
        for (int i = 0; i < kEntries; ++i) {
            entries[i].id = member->inventory[kGiftPage][i];
            entries[i].icon = menu::ItemFrame(entries[i].id);
        }
}

C_StageGift::~C_StageGift() = default;

int C_StageGift::Update()
{
    if (state == 0)
        Choose();
    else
        Confirm();
    return result;
}

void C_StageGift::Choose()
{
    hovered = -1;
    closeHovered = false;
    // Counts the slots before the first empty one, the same stretch that Draw shows icons for.
    // With ids 7, 9, 0, 4 it is 2.
    int filled = 0;
    while (filled < kEntries && entries[filled].id != 0) ++filled;
    OfferCellsAndClose(filled);
    const int x = Ui().GetMouseX(), y = Ui().GetMouseY();
    const int cell = CellAt(x, y);
    if (cell >= 0) {
        const C_GameWorld* world = World();
        const C_Item* item = entries[cell].id != 0 && world ? world->FindItem(entries[cell].id) : nullptr;
        // An empty cell, or an id the world has no item for, can't be picked. hovered was reset
        // above, so nothing is lit and no text is shown.
        if (!item) return;
        hoveredText = item->text;
        hovered = cell;
        if (Mouse(kInputPressed)) {
            Play("8003.wav");
            // The question is first updated on the next call, so the click that picks the gift
            // isn't also handled by the question in this call.
            state = 1;
        }
    } else if (OverClose(x, y)) {
        closeHovered = true;
        if (Mouse(kInputPressed)) {
            Play("8002.wav");
            result = -1;
        }
    }
}

void C_StageGift::Confirm()
{
    const int answer = p_Question->Update();
    // Answer 1 gives the item and 2 returns to the page, where Choose works out the hover afresh.
    // Any other value leaves the question open.
    if (answer == 1) {
        result = entries[hovered].id;
        if (C_GameWorld* world = World()) world->RemoveItem(result, -1);
    } else if (answer == 2) {
        state = 0;
    }
}

void C_StageGift::Draw()
{
    p_Page->Draw(-100, 0);
    if (closeHovered) p_Close->Draw(-100, 0);
    for (int i = 0; i < kEntries && entries[i].id != 0; ++i) {
        p_Icons->SetAnimation(static_cast<unsigned>(entries[i].icon));
        p_Icons->Draw(CellX(i), CellY(i));
    }
    p_Frame->Draw(-200, 0);
    // hovered stays set in state 1 too, so the gift's text and highlight remain visible while the
    // question is asked.
    if (hovered >= 0) {
        Ui().DrawTextBox(143, 40, 294, 94, 16, hoveredText, kWhite, -1.0f);
        p_Highlight->Draw(CellX(hovered), CellY(hovered));
    }
    if (state == 1) {
        const C_GameWorld* world = World();
        p_Question->Draw(world ? world->GetMessage(32) : "");
    }
}
