/*
 * Runs the item bag as a state machine. While browsing, Input checks a clicked item and either
 * refuses it with a message or asks for confirmation; Answer then ends the bag with the item's id
 * or opens the follow-up screen noted in useKind. Update serves only the current state and returns
 * result, which stays 0 while the bag is open. The bag owns its follow-up screens: Answer creates
 * them, and Update destroys them once they report a value other than 0.
 */
#include "menus/MenuOfItem.h"

#include "menus/InGameHost.h"
#include "menus/MenuOfChoice.h"
#include "menus/MenuOfDate.h"
#include "menus/MenuOfTarget.h"

#include "world/GameWorld.h"

#include <algorithm>

using namespace menu;

namespace {

constexpr int kCardQuestion = 34;
constexpr int kOutfitQuestion = 73;
constexpr int kTextCardPlayed = 67;
constexpr int kTextCardsLocked = 68;
constexpr int kTextAllPlacesBooked = 102;
constexpr int kTextWrongKind = 104;
constexpr int kTextFixedRoll = 139;
// These two cards get their follow-up screen by id; other items go by their targetKind.
constexpr int kChoiceCard = 1007;
constexpr int kDateCard = 1026;

} // namespace

C_MenuOfItem::C_MenuOfItem()
    : background(MakeSheet("MNU_2_0.txt")), highlight(MakeSheet("MNU_2_3.txt")),
      tabStrip(MakeSheet("MNU_2_1.txt")), closeLight(MakeSheet("MNU_2_2.txt")),
      frameOverlay(MakeSheet("MNU_2_4.txt")), cards(MakeSheet("MNU_2_i1.txt")),
      gifts(MakeSheet("MNU_2_i2.txt")), outfits(MakeSheet("MNU_2_i3.txt"))
{
    LoadHitMap(tabMap, 2, "tab");
    if (const C_GameWorld* world = World()) kind = world->GetMemberKind(-1);
    SelectTab(0);
}

C_MenuOfItem::~C_MenuOfItem() = default;

void C_MenuOfItem::SelectTab(int page)
{
    // tab starts at -1, so the constructor's SelectTab(0) passes this test and fills the first
    // page.
    if (page == tab || page < 0 || page > 2) return;
    tab = page;
    tabStrip->SetAnimation(static_cast<unsigned>(page));
    const C_GameWorld* world = World();
    const C_Character* member = world ? world->GetPartyMember(-1) : nullptr;
    for (int i = 0; i < kEntries; ++i) {
        // The page is copied, so a later change to the inventory shows only after a switch to
        // another tab.
        const int id = member ? member->inventory[page][i] : 0;
        entries[i] = {id, id != 0 ? ItemFrame(id) : 0};
    }
    // The gift tab sets no question, since Input never asks for confirmation there.
    if (page == 0 && world) question = world->GetMessage(kCardQuestion);
    if (page == 2 && world) question = world->GetMessage(kOutfitQuestion);
}

int C_MenuOfItem::ClickedId() const
{
    // Works after browsing too: only Input changes hoveredCell, and it does not run while a dialog
    // or follow-up screen is open.
    return hoveredCell >= 0 && hoveredCell < kEntries ? entries[hoveredCell].id : 0;
}

int C_MenuOfItem::Update()
{
    SetCursor(0);
    C_GameWorld* world = World();
    switch (state) {
    case kBrowsing:
        Input();
        break;
    case kAsking:
        Answer(confirmation.Update());
        break;
    case kMessageOpen:
        box.Update();
        if (!box.IsOpen()) state = kBrowsing;
        break;
    case kPickOpen: {
        const int r = pick->Update();
        if (r == 0) break;
        pick.reset();
        state = kBrowsing;
        // A pick of 2 with item 1005 gives 2 * 65536 + 1005 = 132077; -1 just returns to the bag.
        if (r != -1) result = r * 65536 + (ClickedId() & 0xFFFF);
        break;
    }
    case kDateOpen: {
        const int r = date->Update();
        if (r == 0) break;
        date.reset();
        // A date screen closed without a choice brings the bag back as it was.
        state = kBrowsing;
        if (r >= 1) {
            // Undoes the packing of the date screen: 131077 - 1 splits into partner 2 and place 4.
            if (world) world->MakeAppointment((r - 1) / 65536, (r - 1) % 65536);
            result = ClickedId();
        }
        break;
    }
    case kListOpen: {
        const int row = choice->Update();
        if (row == 0) break;
        choice.reset();
        state = kBrowsing;
        // The 1000 sets a list row apart from a character pick: row 3 puts 1003 in the upper part.
        result = (1000 + row) * 65536 + ClickedId();
        break;
    }
    default:
        break;
    }
    return result;
}

void C_MenuOfItem::Answer(int answer)
{
    if (answer == 2) {
        Play(kBack);
        state = kBrowsing;
        return;
    }
    if (answer != 1) return;
    // useKind shares its numbers with State: an item without a follow-up has 0, which is
    // kBrowsing, and falls to the default case below.
    state = useKind;
    if (tab == 0)
        if (C_GameWorld* world = World()) world->cardPhase = 0;
    switch (useKind) {
    case kPickOpen:
        pick = std::make_unique<C_MenuOfTarget>();
        break;
    case kDateOpen:
        date = std::make_unique<C_MenuOfDate>(true);
        break;
    case kListOpen:
        choice = std::make_unique<C_MenuOfChoice>();
        break;
    default:
        result = ClickedId();
        if (result >= 3001) Play(kConfirm);
        break;
    }
}

void C_MenuOfItem::Refuse(int textId)
{
    Play(kRefuse);
    box.Open(textId);
    state = kMessageOpen;
}

void C_MenuOfItem::Input()
{
    hoveredCell = -1;
    closeLit = 0;
    EscapeStep(result);
    // Paging stops at the first and last tab instead of wrapping round.
    if (const int step = PadPageStep(); step != 0 && tab + step >= 0 && tab + step <= 2) {
        Play(kStep);
        SelectTab(tab + step);
    }
    OfferPadTargets(tabMap, 120, 140);
    OfferCloseBox();
    // The cells that hold something: two columns of 140 by 50 pixels.
    for (int cell = 0; cell < static_cast<int>(std::size(entries)); ++cell)
        if (entries[cell].id != 0)
            Ui().OfferPadTarget(250 + 140 * (cell % 2), 201 + 50 * (cell / 2), 140, 50);
    const int x = Ui().GetMouseX();
    const int y = Ui().GetMouseY();
    if (!Inside(x, y, 250, 201, 530, 451)) {
        if (Inside(x, y, 120, 156, 240, 333)) {
            // The tab map begins at y = 140, 16 pixels above the area tested here, hence the
            // different offset.
            const int region = tabMap.GetRegion(x - 120, y - 140);
            if (region >= 1 && region <= 3) {
                SetCursor(1);
                if (Pressed()) {
                    Play(kStep);
                    SelectTab(region - 1);
                }
            }
        } else {
            CloseBoxStep(closeLit, result);
        }
        return;
    }
    // x = 400, y = 310 gives 150 / 140 + 2 * (109 / 50) = 1 + 4 = cell 5.
    const int cell = (x - 250) / 140 + 2 * ((y - 201) / 50);
    const int id = entries[cell].id;
    if (id == 0) return;
    SetCursor(1);
    C_GameWorld* world = World();
    const C_Item* item = world ? world->FindItem(id) : nullptr;
    // Past this point world is not null either, since the item was found through it.
    if (!item) return;
    description = item->text;
    hoveredCell = cell;
    // Gifts can only be read about: their description shows, but a click does nothing.
    if (tab == 1 || !Pressed()) return;

    if (tab == 2 && !world->CanWearOutfit(kind, id)) return Refuse(kTextWrongKind);
    // A card can be used only while cardPhase is -1. Answer sets it to 0 on confirmation, so
    // another card is then refused with kTextCardPlayed.
    if (tab == 0 && world->cardPhase != -1)
        return Refuse(world->cardPhase == 1 ? kTextCardsLocked : kTextCardPlayed);
    // Such an item ignores the click without a message; its description is already set.
    if (item->bagKind == 5) return;
    // The cards 1001 to 1010 are refused as long as the current slot has fixed-roll turns left.
    if (id >= 1001 && id <= 1010 && C_InGameHost::Get().GetFixedRollTurns(world->currentSlot) > 0)
        return Refuse(kTextFixedRoll);
    if (id == kDateCard) {
        const C_Character* member = world->GetPartyMember(-1);
        // One free place is enough to clear this. It starts false without a member, so the card is
        // not refused then.
        bool allBooked = member != nullptr;
        for (int p = 0; member && p < C_Character::kPlaces; ++p)
            if (member->appointments[p] == 0) allBooked = false;
        if (allBooked) return Refuse(kTextAllPlacesBooked);
    }
    // Only noted here; the screen itself is made in Answer, after the player has confirmed.
    useKind = id == kChoiceCard       ? kListOpen
              : id == kDateCard       ? kDateOpen
              : item->targetKind == 2 ? kPickOpen
                                      : 0;
    Play(kPick);
    state = kAsking;
}

void C_MenuOfItem::Draw()
{
    // An open follow-up screen is drawn instead of the bag, not over it.
    if (state == kPickOpen && pick) return pick->Draw();
    if (state == kDateOpen && date) return date->Draw();
    if (state == kListOpen && choice) return choice->Draw();
    background->Draw(0, 0);
    tabStrip->Draw(0, 0);
    if (closeLit) closeLight->Draw(0, 0);
    // Stops at the first empty entry, so it counts on pages being filled from the front.
    for (int i = 0; i < kEntries && entries[i].id != 0; ++i) {
        const int id = entries[i].id;
        const int which = ItemSheet(id);
        C_UiTemplateSprite& sheet = which == 0 ? *cards : which == 1 ? *gifts : *outfits;
        sheet.SetAnimation(static_cast<unsigned>(std::max(0, entries[i].frame)));
        sheet.Draw(250 + 140 * (i % 2), 201 + 50 * (i / 2));
    }
    frameOverlay->Draw(0, 0);
    // Description and highlight are left out while a question or message is up, although
    // hoveredCell is still set.
    if (state == kBrowsing && hoveredCell >= 0) {
        Ui().DrawTextBox(343, 40, 294, 94, 16, description, 0xFFFFFFFF, -1.0f);
        highlight->Draw(250 + 140 * (hoveredCell % 2), 201 + 50 * (hoveredCell / 2));
    }
    if (state == kAsking) confirmation.Draw(question);
    if (state == kMessageOpen) box.Draw();
}
