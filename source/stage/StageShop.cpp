/*
 * Runs the shop as three states. While browsing, Input reads the pointer, switches tabs and pages
 * and picks an item; a click on an item leads either to a message box, when money or room is
 * lacking, or to the yes/no question, whose answer Confirm carries out. Both return to browsing.
 * The list holds the store's stock on tab 0 and the member's inventory on tab 1, packed from the
 * front, and Input and Draw index it alike by page and cell.
 */
#include "stage/StageShop.h"

#include "Ui/ScreenOverlays.h"
#include "stage/MenuKit.h"
#include "stage/StageQuestion.h"
#include "stage/StageScreenKit.h"
#include "world/GameWorld.h"

using namespace stagescreen;

namespace {

// The hit map's origin on the screen.
constexpr int kMapX = 20, kMapY = 140;

// This area ends at x = 139 and the item grid begins at 150, so the two don't overlap.
bool OverTabs(int x, int y)
{
    return x >= 20 && x <= 139 && y >= 156 && y <= 332;
}

void HideTooltip()
{
    if (C_Tooltip* tooltip = C_Tooltip::PeekInstance()) tooltip->SetVisible(false);
}

} // namespace

C_StageShop::C_StageShop()
    : p_Page(Ui().MakeTemplateSprite("MNU_4_0.txt")), p_Tabs(Ui().MakeTemplateSprite("MNU_4_1.txt")),
      p_PageIndicator(Ui().MakeTemplateSprite("MNU_4_2.txt")),
      p_Close(Ui().MakeTemplateSprite("MNU_2_2.txt")), p_Highlight(Ui().MakeTemplateSprite("MNU_2_3.txt")),
      p_Frame(Ui().MakeTemplateSprite("MNU_2_4.txt")), p_Icons{Ui().MakeTemplateSprite("MNU_2_i1.txt"),
                                                               Ui().MakeTemplateSprite("MNU_2_i2.txt"),
                                                               Ui().MakeTemplateSprite("MNU_2_i3.txt")},
      p_Previous(Ui().MakeTemplateSprite("MNU_4_3.txt")), p_Next(Ui().MakeTemplateSprite("MNU_4_4.txt")),
      p_Digits(Ui().MakeTemplateSprite("MNU_4_5.txt")), p_Question(std::make_unique<C_StageQuestion>()),
      p_Box(std::make_unique<menu::C_MessageBox>())
{
    menu::LoadHitMap(hitMap, 4, "hittest");
    p_PageIndicator->SetAnimation(static_cast<unsigned>(page + 1));
    SetTab(0);
}

C_StageShop::~C_StageShop() = default;

bool C_StageShop::IsMessageOpen() const
{
    return p_Box->IsOpen();
}

void C_StageShop::Add(int id, int& count)
{
    // Empty slots are skipped, which keeps the list packed: the first id of 0 marks its end for
    // Input and Draw. Ids beyond kEntries are dropped.
    if (id == 0 || count >= kEntries) return;
    list[count].id = id;
    list[count].icon = menu::ItemFrame(id);
    ++count;
}

void C_StageShop::SetTab(int t)
{
    // Asking for the current tab does nothing, so a caller who needs the list rebuilt has to leave
    // the tab first, as Confirm does with -1.
    if (t == tab) return;
    tab = t;
    if (t >= 0) p_Tabs->SetAnimation(static_cast<unsigned>(t));
    // Every entry is emptied, so that no id of the other list stays behind a shorter one.
    for (Entry& e : list) e = Entry{};
    const C_GameWorld* world = World();
    if (!world) return;
    int count = 0;
    if (t == 0) {
        if (const C_MapEvent* event = world->FindMapEventHere())
            for (int32_t id : event->store) Add(id, count);
    } else if (t == 1) {
        if (const C_Character* member = world->GetPartyMember(-1))
            for (const auto& slots : member->inventory)
                for (int32_t id : slots) Add(id, count);
    }
}

C_UiTemplateSprite& C_StageShop::IconSheet(int id) const
{
    return *p_Icons[static_cast<size_t>(menu::ItemSheet(id))];
}

int C_StageShop::Update()
{
    // One state is served per frame. While the message or question is open Input doesn't run, so
    // page, tab and selected entry can't change beneath it, and the hovered item stays as it was.
    switch (state) {
    case kMessage:
        p_Box->Update();
        if (!p_Box->IsOpen()) state = kBrowsing;
        break;
    case kConfirming:
        Confirm();
        break;
    default:
        Input();
        break;
    }
    return result;
}

void C_StageShop::Confirm()
{
    const int answer = p_Question->Update();
    if (answer == 0) return;
    C_GameWorld* world = World();
    // The id is read before SetTab empties the list.
    const int id = list[selected].id;
    if (answer == 1 && world && tab == 1) {
        world->SellItem(id, -1);
        // Tab -1 matches neither list and merely clears the entries; going back to 1 then reads
        // the inventory anew, without the sold item.
        SetTab(-1);
        SetTab(1);
    } else if (answer == 1 && world) {
        world->BuyItem(id, -1);
    }
    // Yes and no both end here; a no has changed nothing.
    state = kBrowsing;
}

void C_StageShop::Input()
{
    // Hover state is rebuilt from nothing each time, since the branches below return early and set
    // only their own part.
    closeHovered = previousHovered = nextHovered = 0;
    hoveredCell = -1;
    // The d-pad's targets, wherever the pointer stands: the page's filled cells, the close button,
    // the tabs and the page arrows.
    int filled = 0;
    while (filled < kCells && list[page * kCells + filled].id != 0) ++filled;
    // Cells are offered up to the first empty entry, so the d-pad can't land on an empty one.
    OfferCellsAndClose(filled);
    OfferPadTargets(hitMap, kMapX, kMapY);
    const int x = Ui().GetMouseX(), y = Ui().GetMouseY();
    const bool pressed = Mouse(kInputPressed);
    if (OverClose(x, y)) {
        HideTooltip();
        closeHovered = 1;
        if (pressed) {
            Play("8002.wav");
            result = 1;
        }
        return;
    }
    if (OverTabs(x, y)) {
        HideTooltip();
        // The hit map has its own origin: the screen point (60, 200) is (40, 60) in the map.
        // Regions 1 and 2 are the tabs, 3 and 4 the page arrows.
        const int region = hitMap.GetRegion(x - kMapX, y - kMapY);
        if (pressed && (region == 1 || region == 2)) {
            Play("8007.wav");
            SetTab(region - 1);
        }
        return;
    }
    if (const int cell = CellAt(x, y); cell >= 0) {
        C_GameWorld* world = World();
        const int entry = page * 10 + cell;
        // The item is also null when there is no world, so past the test below the world can be
        // used without another check.
        const C_Item* item = list[entry].id != 0 && world ? world->FindItem(list[entry].id) : nullptr;
        // An empty cell sells nothing: the price of the item last under the mouse goes with it.
        if (!item) {
            HideTooltip();
            return;
        }
        hoveredText = item->text;
        hoveredCell = cell;
        const bool buying = tab == 0;
        // Selling pays half the price, rounded down: an item of 25 brings 12.
        const int price = buying ? item->price : item->price / 2;
        C_Tooltip::GetInstance()->Show({static_cast<double>(x), static_cast<double>(y)},
                                       world->GetMessage(buying ? 113 : 114) + std::to_string(price), 1);
        if (!pressed) return;
        // Money is checked before room, so a buyer who lacks both gets message 74. Selling skips
        // both checks and goes straight to the question.
        if (buying && world->GetMoney(-1) < item->price) {
            Play("8005.wav");
            p_Box->Open(74);
            state = kMessage;
        } else if (buying && world->GetFreeSlots(item->page - 1, -1) == 0) {
            // The item's page counts from 1 and the free-slot query from 0, hence the - 1 above.
            Play("8005.wav");
            p_Box->Open(75);
            state = kMessage;
        } else {
            // Stores the index into the whole list, not the cell: cell 3 on page 2 is entry 23.
            selected = entry;
            Play("8003.wav");
            state = kConfirming;
        }
        return;
    }
    HideTooltip();
    const int region = hitMap.GetRegion(x - kMapX, y - kMapY);
    if (region == 3) {
        previousHovered = 1;
        if (pressed) {
            Play("8004.wav");
            // The page stays within 0 to kPages - 1; at either end the click still sounds but
            // changes nothing. The indicator's frames are offset by one, so page 0 shows frame 1.
            if (page > 0) --page;
            p_PageIndicator->SetAnimation(static_cast<unsigned>(page + 1));
        }
    } else if (region == 4) {
        nextHovered = 1;
        if (pressed) {
            Play("8004.wav");
            if (page < kPages - 1) ++page;
            p_PageIndicator->SetAnimation(static_cast<unsigned>(page + 1));
        }
    }
    p_Previous->SetAnimation(static_cast<unsigned>(previousHovered));
    p_Next->SetAnimation(static_cast<unsigned>(nextHovered));
}

void C_StageShop::DrawNumber(int value, double x, double y)
{
    menu::DrawDigits(*p_Digits, std::to_string(value), x, y, 10, 10);
}

void C_StageShop::Draw()
{
    p_Page->Draw(20, 0);
    p_Tabs->Draw(20, 0);
    if (closeHovered) p_Close->Draw(-100, 0);
    for (int c = 0; c < 10; ++c) {
        const Entry& e = list[page * 10 + c];
        // The list is packed, so the first empty entry ends the page.
        if (e.id == 0) break;
        C_UiTemplateSprite& icons = IconSheet(e.id);
        // Cells can share an icon sheet, so the frame has to be set before each draw.
        icons.SetAnimation(static_cast<unsigned>(e.icon));
        icons.Draw(CellX(c), CellY(c));
    }
    p_Frame->Draw(-200, 0);
    // Text and highlight go together: both need a cell with an item under the pointer.
    if (hoveredCell >= 0) {
        Ui().DrawTextBox(143, 40, 294, 94, 16, hoveredText, kWhite, -1.0f);
        p_Highlight->Draw(CellX(hoveredCell), CellY(hoveredCell));
    }
    p_Previous->Draw(-100, 0);
    p_Next->Draw(-100, 0);
    p_PageIndicator->Draw(-100, 0);
    const C_GameWorld* world = World();
    DrawNumber(world ? world->GetMoney(-1) : 0, 342, 180);
    // The question is drawn over the page, and the tooltip and message box after it, so that they
    // come out on top.
    if (state == kConfirming) p_Question->Draw(world ? world->GetMessage(tab == 1 ? 31 : 30) : "");
    if (C_Tooltip* tooltip = C_Tooltip::PeekInstance()) tooltip->Draw();
    p_Box->Draw();
}
