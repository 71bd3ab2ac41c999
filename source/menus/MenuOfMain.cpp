/*
 * Runs the board's side panel as a small state machine. Each frame Update moves the sliding
 * column, then either lets Input look for a button choice or hands the frame to what the last
 * choice opened. Act marks the panel busy with the chosen button, and Input runs again only once
 * busy is back to 0. A roll is only requested here: the flag stays up until ClearRollRequest is
 * called from outside. Draw paints from the same state and changes none of the slide or button
 * fields.
 */
#include "menus/MenuOfMain.h"

#include "Ui/MenuHost.h"
#include "menus/InGameHost.h"
#include "menus/MenuOfItem.h"
#include "menus/MenuOfStatus.h"
#include "menus/MenuOfSystem.h"

#include "Ui/MouseCursor.h"
#include "engine/InputState.h"
#include "engine/PadLayout.h"
#include "engine/ScanCodes.h"
#include "engine/StateIds.h"
#include "world/GameWorld.h"

#include <algorithm>
#include <utility>

using namespace menu;

namespace {

C_MenuOfMain* s_Panel = nullptr;

constexpr double kSlideSpeed = 454.0; // pixels per second: a slide takes 0.5 s
constexpr int kColumnWidth = 227;
constexpr int kMapTop = 206;
// Space, A, S, D and F choose buttons 1 to 5.
constexpr int kKeys[C_MenuOfMain::kButtons] = {kKeySpace, kKeyA, kKeyS, kKeyD, kKeyF};
// Indices into buttons. busy and waiting hold the index plus one, so that 0 can mean none there.
constexpr int kRoll = 0, kBag = 1, kStatus = 2, kMiniMap = 3, kSystem = 4;

bool IsMovementCard(int id)
{
    return id >= 1001 && id <= 1010;
}

} // namespace

C_MenuOfMain* C_MenuOfMain::GetInstance()
{
    return s_Panel;
}

C_MenuOfMain::C_MenuOfMain()
    : panel(MakeSheet("MNU_1_0.txt")), buttons{MakeSheet("MNU_1_1.txt"), MakeSheet("MNU_1_2.txt"),
                                               MakeSheet("MNU_1_3.txt"), MakeSheet("MNU_1_4.txt"),
                                               MakeSheet("MNU_1_5.txt")},
      hpBar(MakeSheet("MNU_1_9.txt")), year(MakeSheet("MNU_1_6.txt")), dayDigits(MakeSheet("MNU_1_7.txt")),
      valueDigits(MakeSheet("MNU_1_8.txt"))
{
    LoadHitMap(hitMap, 1, "maintest");
    s_Panel = this;
    if (C_GameWorld* world = World()) {
        // Draw paints nothing while this is 0, so a new panel stays invisible until the board has
        // started.
        world->boardStarted = 0;
        SetPlayer(-1);
    }
}

C_MenuOfMain::~C_MenuOfMain()
{
    itemBag.reset();
    systemMenu.reset();
    status.reset();
    // A newer panel may already have registered itself; its pointer must survive the end of this
    // one.
    if (s_Panel == this) s_Panel = nullptr;
}

void C_MenuOfMain::SetPlayer(int slot)
{
    const C_GameWorld* world = World();
    if (!world) return;
    member = world->GetPartyMember(slot);
    // 52 days to a year picture, held at the last: day 51 gives 0, day 52 gives 1, day 200 gives 3
    // and is cut to 2. The picture is refreshed only here, not in Draw.
    year->SetAnimation(static_cast<unsigned>(std::clamp(world->day / 52, 0, 2)));
}

void C_MenuOfMain::SlidePanel(bool in)
{
    // Compared with where the running slide ends, so that a slide in asked for during a slide out
    // is not lost.
    const int ends = slideDir == 1 ? 1 : slideDir == 2 ? 0 : shown;
    if ((in ? 1 : 0) == ends) return;
    // A key remembered during the slide in must not fire on some later one.
    if (!in) waiting = 0;
    slideX = in ? kSlideInStart : kIn;
    slideDir = in ? 1 : 2;
    // Set for a slide out too, so that Draw keeps showing the column while it moves; Slide clears
    // it at the end.
    shown = 1;
    slideDone = 0;
    slideStart = static_cast<float>(Ui().GetGameSeconds());
}

void C_MenuOfMain::SetAction(int value)
{
    if (C_GameWorld* world = World()) world->cardPhase = value;
}

void C_MenuOfMain::ClearRollRequest()
{
    rollRequest = 0;
    // A roll chosen by button holds busy at 1, which blocks the other buttons; without this the
    // panel would take no further input.
    busy = 0;
}

void C_MenuOfMain::Slide()
{
    const double elapsed = Ui().GetGameSeconds() - static_cast<double>(slideStart);
    if (slideDir == 1) {
        // The position comes from the elapsed time, not from frame steps: 0.25 s in gives -227 +
        // 113 = -114, and 0.5 s reaches 0.
        slideX = kSlideInStart + static_cast<int>(kSlideSpeed * elapsed);
        if (slideX >= kIn) {
            slideX = kIn;
            slideDir = 0;
            slideDone = 1;
            shown = 1;
        }
    } else if (slideDir == 2) {
        slideX = static_cast<int>(-kSlideSpeed * elapsed);
        if (slideX < kSlideInStart) {
            // The slide covers 227 pixels, then the column is parked further out at -278.
            slideX = kOut;
            slideDir = 0;
            slideDone = 1;
            shown = 0;
        }
    }
}

void C_MenuOfMain::Update()
{
    // While one of the panel's menus is open a controller's B closes it and is not also the right
    // button, which would let the board's view go behind it.
    if (busy != 0) Ui().UsePadLayout(C_PadLayout::Menus());
    Slide();
    // The mini-map is open while its button's action is under way: the panel itself opened it.
    const bool miniMapOpen = busy == kMiniMap + 1;
    if (!(shown && slideDone) && !miniMapOpen) {
        // A button's key pressed while the panel slides in waits until it has come in.
        if (slideDir == 1 && busy == 0 && waiting == 0)
            for (int i = 0; i < kButtons && waiting == 0; ++i)
                if (Ui().GetKeyState(kKeys[i]) == kInputPressed) waiting = i + 1;
        return;
    }
    C_MouseCursor* cursor = C_MouseCursor::GetInstance();
    if (cursor->GetShape() == 1) cursor->SetShape(0);
    if (busy == 0)
        Input();
    else
        UpdateScreen();
}

void C_MenuOfMain::UpdateScreen()
{
    // button still names the open screen, since only Input changes it and Input does not run while
    // busy is set. For the bag and system menu 0 means still open; a missing screen counts as
    // closed, so busy cannot stick.
    switch (button) {
    case kBag: {
        const int r = itemBag ? itemBag->Update() : -1;
        if (r == 0) return;
        itemBag.reset();
        busy = 0;
        if (r != -1) UseBagResult(r);
        break;
    }
    case kStatus:
        if (status && status->Update() == 0) return;
        status.reset();
        busy = 0;
        break;
    case kMiniMap:
        if (Ui().GetKeyState(kKeyEscape) == kInputPressed || Pressed()) {
            // Act slid the column out when it opened the map, so it comes back here. Input resumes
            // once that slide has ended.
            SlidePanel(true);
            C_InGameHost::Get().CloseMiniMap();
            busy = 0;
        }
        break;
    case kSystem: {
        const int r = systemMenu ? systemMenu->Update() : -1;
        if (r == 0) return;
        systemMenu.reset();
        busy = 0;
        if (r == 1) C_MenuHost::Get().RequestState(kStateTitle);
        if (r == 2) C_MenuHost::Get().RequestState(kStateQuit);
        break;
    }
    default:
        // The roll waits for the human turn to take the request.
        break;
    }
}

void C_MenuOfMain::UseBagResult(int r)
{
    C_GameWorld* world = World();
    if (!world) return;
    // The low 16 bits are the item, the high 16 bits the target plus one, with 0 for no target.
    // 0x000203E9 is item 1001 on target 1. A high half of 1001 gives target 1000 and extra 1.
    const int id = r & 0xFFFF;
    const int high = (r >> 16) & 0xFFFF;
    if (world->IsOutfit(id)) {
        world->ChangeOutfit(id, -1, 0);
        return;
    }
    const int target = high == 0 ? -1 : high - 1;
    const int extra = target >= 1000 ? target - 999 : 0;
    world->UseItem(id, target, -1, extra);
    if (IsMovementCard(id)) {
        rollRequest = 1;
        if (shown) SlidePanel(false);
        SetAction(-1);
    }
}

void C_MenuOfMain::Input()
{
    // Taken and cleared in one step, so that a remembered key acts once. It comes before keys
    // pressed now, and of those the lowest button wins.
    int chosen = std::exchange(waiting, 0);
    bool byKey = false;
    for (int i = 0; i < kButtons && chosen == 0; ++i)
        if (Ui().GetKeyState(kKeys[i]) == kInputPressed) chosen = i + 1;
    byKey = chosen != 0;
    if (!byKey) {
        OfferPadTargets(hitMap, 0, kMapTop);
        // Only the highlight goes; button keeps the last choice, which Draw still puts on top.
        buttons[button]->SetAnimation(0);
        const int x = Ui().GetMouseX();
        const int y = Ui().GetMouseY();
        if (x >= kColumnWidth) return;
        chosen = hitMap.GetRegion(x, y - kMapTop);
        if (chosen < 1 || chosen > kButtons) return;
    }
    SetCursor(1);
    button = chosen - 1;
    for (int i = 0; i < kButtons; ++i) buttons[i]->SetAnimation(i == button ? 1 : 0);
    // Hovering only selects and highlights. A key acts at once, wherever the mouse is.
    if (byKey || Pressed()) Act();
}

void C_MenuOfMain::Act()
{
    Play(kConfirm);
    busy = button + 1;
    switch (button) {
    case kRoll:
        rollRequest = 1;
        SetAction(-1);
        break;
    case kBag:
        itemBag = std::make_unique<C_MenuOfItem>();
        break;
    case kStatus:
        status = std::make_unique<C_MenuOfStatus>();
        break;
    case kMiniMap:
        if (shown) SlidePanel(false);
        C_InGameHost::Get().OpenMiniMap();
        break;
    default:
        systemMenu = std::make_unique<C_MenuOfSystem>(false);
        break;
    }
}

void C_MenuOfMain::DrawNumber(int value, double x, double y, C_UiTemplateSprite* sheet)
{
    if (sheet) // three places, as the label holds
        DrawDigits(*sheet, Format("%03d", std::clamp(value, -99, 999)), x, y, 9, 10);
    else
        DrawDigits(*valueDigits, std::to_string(value), x, y, 9, 10);
}

void C_MenuOfMain::Draw()
{
    const C_GameWorld* world = World();
    if (!world || world->boardStarted == 0) return;
    panel->Draw(0, 0);
    year->Draw(0, 0);
    DrawNumber(world->day, 165, 53, dayDigits.get());
    if (member) {
        Ui().DrawString(64, 18, 0, member->fullName, 0xFFFFFFFF);
        DrawNumber(member->stats[9], 61, 57);
        DrawNumber(member->GetScoreBTotal(), 107, 57);
        DrawNumber(member->stats[7], 68, 95);
        hpBar->SetAnimation(static_cast<unsigned>(HpBarFrame(member->stats[6], member->GetMaxHp())));
        hpBar->Draw(64, 76);
    }
    if (shown) {
        for (int i = 0; i < kButtons; ++i)
            if (i != button) buttons[i]->Draw(slideX, 0);
        // The selected button is drawn last so that its neighbours do not cover it.
        buttons[button]->Draw(slideX, 0);
    }
    if (busy == kBag + 1 && itemBag) itemBag->Draw();
    if (busy == kStatus + 1 && status) status->Draw();
    if (busy == kSystem + 1 && systemMenu) systemMenu->Draw();
}
