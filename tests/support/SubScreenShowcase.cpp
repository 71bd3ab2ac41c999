/*
 * Sets up the sample world so that a script can open the stage's screens. The constructor links a
 * board with dolls to the world and puts player 0 on the shop cell; the first update raises the
 * script's flag, and each update then runs the stage and the script queue.
 */
#include "SubScreenShowcase.h"

#include "Ui/MenuHost.h"
#include "Ui/MouseCursor.h"
#include "stage/MenuKit.h"
#include "stage/ScenarioStage.h"
#include "world/GameWorld.h"

#include <cstdlib>

namespace {
// The shopping street of the sample town (place 21, whose store sells gifts).
constexpr int kShopRow = 89, kShopColumn = 31;
} // namespace

C_SubScreenShowcase::C_SubScreenShowcase() : stage(C_ScenarioStage::GetInstance())
{
    // Text that does not start with a number makes atoi return 0, which replaces the default
    // script.
    if (const char* id = std::getenv("QV_SUBSCREEN_SCRIPT")) script = std::atoi(id);
    // The title, skipped here, loads the menu sounds for the whole run.
    for (const char* sound : menu::kSounds) C_MenuHost::Get().LoadSound(sound);
    C_GameWorld* world = C_GameWorld::GetInstance();
    if (!world) return;
    world->p_BoardLink = &board;
    board.playerCount = world->GetPartySize();
    // The second bound keeps a larger party from running past the four dolls.
    for (int s = 0; s < board.playerCount && s < 4; ++s) {
        C_PartySlot slot;
        world->GetPartySlot(slot, s);
        board.profiles[s] = slot.controller;
        board.dolls[s] = &dolls[s];
        // A slot with a non-zero controller gets that controller's small body; a slot with
        // controller 0 has its doll put together from the member's own looks and outfit.
        if (slot.controller != 0) {
            dolls[s].LoadSmallBody(slot.controller);
            dolls[s].SetSlot(s);
        } else if (const C_Character* member = world->GetPartyMember(s)) {
            const auto look = [member](int i) { return static_cast<uint32_t>(member->looks[i]); };
            dolls[s].LoadParts(static_cast<uint32_t>(member->kind), look(0), look(1), look(2), look(3),
                               look(4), static_cast<uint32_t>(member->outfit));
        }
    }
    world->currentSlot = 0;
    world->party[0].row = kShopRow;
    world->party[0].column = kShopColumn;
    // The cell number is row * 60 + column, here 89 * 60 + 31 = 5371.
    world->AddMapEvent(kShopRow * 60 + kShopColumn, "21");
}

C_SubScreenShowcase::~C_SubScreenShowcase()
{
    delete stage;
    // The board is a member of this state, so a link left in the world would dangle; the
    // comparison spares a link that has since been set to another board.
    if (C_GameWorld* world = C_GameWorld::GetInstance())
        if (world->p_BoardLink == &board) world->p_BoardLink = nullptr;
}

void C_SubScreenShowcase::Update()
{
    C_MouseCursor::GetInstance()->SetShape(C_MouseCursor::kArrow);
    C_GameWorld* world = C_GameWorld::GetInstance();
    if (!world) return;
    if (!started) {
        started = true;
        world->SetFlag(script, 1, 0);
    }
    stage->Update();
    world->RunDramaQueue();
}

void C_SubScreenShowcase::Draw()
{
    stage->Draw();
    C_MouseCursor::GetInstance()->Draw();
}
