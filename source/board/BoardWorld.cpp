/*
 * Builds the board with its pawns, starts or resumes a game on it and runs it frame by frame. The
 * constructor makes the sprites, cells and sounds; Start or RestoreFromSave then reads the map,
 * sets up the sequencer and raises the active flag, without which Update does nothing. The board
 * owns its pawns and lends them its dialogue box, while the world holds a plain link back to the
 * board. BuildSaveRecord and RestoreFromSave share one flat list of integers, so the two must
 * change together.
 */
#include "board/BoardWorld.h"

#include "board/BoardParts.h"
#include "board/BoardPawn.h"
#include "board/BoardServices.h"

#include "engine/Console.h"
#include "engine/Saturate.h"
#include "engine/Utility.h"

#include "Ui/ModifierKeys.h"
#include "Ui/ScenarioDig.h"
#include "Ui/ScreenOverlays.h"
#include "Ui/UiBackend.h"

#include "world/BoardRecord.h"
#include "world/GameWorld.h"

#include <cstdio>

namespace {

C_BoardWorld* g_board = nullptr;

// Pads with zeros to at least four digits: 7 gives "0007", and a longer number is kept whole.
std::string FourDigits(int n)
{
    char b[16];
    std::snprintf(b, sizeof b, "%04d", n);
    return b;
}

// The save's board record is checked against the same number of players (its grid is the board's).
static_assert(kBoardRecordMaxPlayers == C_BoardWorld::kMaxPlayers);

// The walk factor of speed settings 1 to 10.
constexpr float kSpeedFactors[10] = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};

} // namespace

C_BoardWorld* C_BoardWorld::GetInstance()
{
    if (!g_board) g_board = new C_BoardWorld();
    return g_board;
}

// Unlike GetInstance this never builds a board, so callers must expect null before there is one
// and after its destruction.
C_BoardWorld* C_BoardWorld::PeekInstance()
{
    return g_board;
}

C_BoardWorld::C_BoardWorld()
{
    // Registered before the rest of the work, so that a GetInstance call made while the
    // constructor still runs finds this board instead of building a second one.
    if (!g_board) g_board = this;
    p_World = C_GameWorld::GetInstance();
    // 1. the speed setting the settings file keeps (5 without one)
    if (p_World) speedSetting = p_World->walkSpeedSetting;
    C_BoardServices& services = C_BoardServices::Get();
    C_UiBackend& ui = C_UiBackend::Get();
    services.ShowLoading();
    // 1. speed setting 5, the map not read yet, the dialogue box
    p_DialogueBox = std::make_unique<C_ScenarioDig>();
    // 2. the four arrows, the mini-map, the cells
    for (int d = 0; d < 4; ++d)
        arrows[static_cast<size_t>(d)] = ui.MakeTemplateSprite("SA_00" + std::to_string(d) + ".txt");
    p_MiniMap = MakeBoardMiniMap();
    cells.resize(board::kCells);
    const double width = board::kCellWidth;
    const double height = board::kCellHeight;
    // Cells are numbered row by row: the quotient by kColumns is the row and the remainder the
    // column, so index kColumns + 2 is row 1, column 2.
    for (int i = 0; i < board::kCells; ++i) {
        C_RhombusBlock& c = cells[static_cast<size_t>(i)];
        c.SetWidth(&width);
        c.SetHeight(&height);
        const board::MapPoint p = board::CellPosition(i / board::kColumns, i % board::kColumns);
        const C_Vector2 at{p.x, p.y};
        c.SetPosition(&at);
    }
    // 3. the step egg; no card shown
    p_StepEgg = MakeBoardStepEgg();
    // 4. the step counter, the twelve partner heads, the destination sign
    p_StepSprite = ui.MakeTemplateSprite("SD_STEP.txt");
    p_StepNumber = ui.MakeTemplateSprite("SD_STEPNUM.txt");
    for (int h = 0; h < kHeads; ++h)
        heads[static_cast<size_t>(h)] = ui.MakeTemplateSprite("LVHEAD_" + FourDigits(h) + ".txt");
    p_DestinationSign = ui.MakeTemplateSprite("SYSPOS.txt");
    // 5. the date places' cells, no appointment icons
    for (int p = 0; p < kPlaces; ++p) {
        const C_Cell cell = p_World ? p_World->GetPlaceCell(p) : C_Cell{};
        placePoints[static_cast<size_t>(p)] = {cell.row, cell.column};
        appointmentIcons[static_cast<size_t>(p)] = -1;
    }
    // 6. the board music and the sounds of the cards and the board
    services.LoadMusic(kBoardMusic, true);
    // UseItemCard plays item + 6000, so these are the sounds of cards 1001 to 1030.
    for (int n = 7001; n <= 7030; ++n) services.LoadSound(std::to_string(n) + ".wav");
    for (const char* s : {"8001.wav", "8002.wav", "8007.wav"}) services.LoadSound(s);
    // 7. destination (0, 0), not following, the view at (0, 0) (their initialisers)
    services.HideLoading();
    // The link is taken only when it is free, and the destructor gives it back only if it is this
    // board's own.
    if (p_World && !p_World->p_BoardLink) p_World->p_BoardLink = this;
}

C_BoardWorld::~C_BoardWorld()
{
    ReleaseObjects();
    if (p_World && p_World->p_BoardLink == this) p_World->p_BoardLink = nullptr;
    if (g_board == this) g_board = nullptr;
}

// The pawns go before the dialogue box because they hold a plain pointer to it. Update uses the
// mini-map, destination sign, step egg and box without a null check, so it must not run on an
// active board after this.
void C_BoardWorld::ReleaseObjects()
{
    p_MiniMap.reset();
    pawns.clear();
    p_DialogueBox.reset();
    p_StepEgg.reset();
    p_CardSprite.reset();
    p_StepNumber.reset();
    p_StepSprite.reset();
    for (auto& a : arrows) a.reset();
    for (auto& h : heads) h.reset();
    p_DestinationSign.reset();
}

void C_BoardWorld::Note(const std::string& line)
{
    if (C_Console* console = C_Console::GetInstance()) *console << line << C_Console::endl;
}

// ---- start and resume ----

void C_BoardWorld::Start(int p)
{
    // A board already running, whether started or resumed, ignores the call and keeps its turn and
    // state.
    if (active) return;
    lastRoulettePlace = 12;
    LoadMap();
    period = p;
    follow = 1;
    followedPlayer = 0;
    sequencerState = kOpening;
    openingStep = 0;
    stepEntry = 1;
    active = 1;
    C_BoardServices::Get().PlayMusic(kBoardMusic);
}

// Returns the reason the record does not fit, or an empty string when it does. The map is read on
// the way, and stays read even if the record is refused.
std::string C_BoardWorld::CheckSaveRecord(const std::vector<int32_t>& record)
{
    if (!p_World) return "no world";
    // The pawns' cells are judged on the map.
    LoadMap();
    return CheckBoardRecord(record, p_World->GetPartySize(), p_World->currentSlot, this);
}

// The record holds its own length, the player count, the current player, the destination's row and
// column and the roulette's place, then five numbers for each pawn. It is checked before anything
// but the map is touched, so a refused record leaves pawns and turn alone.
void C_BoardWorld::RestoreFromSave(const std::vector<int32_t>& record)
{
    const std::string why = CheckSaveRecord(record);
    if (!why.empty()) {
        Note("the board's part of the save does not fit the game (" + why + "); the board stays as it was");
        return;
    }
    // CheckSaveRecord gives a reason when there is no world, so the pointer is set here.
    C_GameWorld& world = *p_World;
    const int n = record[1];
    // 1. the pawns, the current player, the turn to start again, the roulette's place
    CreatePlayers(n);
    currentPlayer = static_cast<uint32_t>(record[2]);
    turnStart = 1;
    lastRoulettePlace = record[5];
    // 2. each pawn's cell and counters, as stored
    for (int i = 0; i < n; ++i) {
        // Six numbers come before the pawns. Pawn 1 starts at 6 + 5 * 1 = 11: its row and column
        // are at 11 and 12, its three turn counters at 13 to 15.
        const size_t at = static_cast<size_t>(6 + 5 * i);
        C_BoardPawn& pawn = *pawns[static_cast<size_t>(i)];
        pawn.PlaceOnCell(record[at], record[at + 1]);
        pawn.SetNoItemTurns(static_cast<uint32_t>(record[at + 2]));
        pawn.RestoreRestTurns(static_cast<uint32_t>(record[at + 3]));
        pawn.RestoreFixedRollTurns(static_cast<uint32_t>(record[at + 4]));
    }
    // 3. each slot's figure and portrait; the load then gives each slot its own clothes
    for (int i = 0; i < n; ++i) SetupPlayerFromParty(i, world.GetOutfit(-1) % 100 - 1);
    // 4. the destination
    SetDestination(record[3], record[4]);
    // 5. resume: the saved player's turn starts again (the map was read for the check)
    follow = 1;
    followedPlayer = static_cast<int32_t>(currentPlayer);
    sequencerState = kTurns;
    turnStep = 1;
    C_FadeOverlay::GetInstance()->Start(false);
    if (C_BoardPawn* pawn = GetCurrentPawn()) pawn->SlidePortraitIn();
    stepEntry = 1;
    active = 1;
    // Stack slots are not part of the record; they are worked out again from the restored cells.
    RegroupPawns();
    C_BoardServices::Get().PlayMusic(kBoardMusic);
    world.boardStarted = 1;
}

std::vector<int32_t> C_BoardWorld::BuildSaveRecord()
{
    const int n = GetPlayerCount();
    std::vector<int32_t> record;
    record.reserve(static_cast<size_t>(5 * n + 6));
    // The length counts itself: two players give 5 * 2 + 6 = 16.
    record.push_back(5 * n + 6);
    record.push_back(n);
    record.push_back(static_cast<int32_t>(currentPlayer));
    record.push_back(board::TruncateCoordinate(destinationRow));
    record.push_back(board::TruncateCoordinate(destinationColumn));
    record.push_back(lastRoulettePlace);
    for (const auto& pawn : pawns) {
        record.push_back(board::TruncateCoordinate(pawn->GetCell().x));
        record.push_back(board::TruncateCoordinate(pawn->GetCell().y));
        record.push_back(static_cast<int32_t>(pawn->GetNoItemTurns()));
        record.push_back(static_cast<int32_t>(pawn->GetRestTurns()));
        record.push_back(static_cast<int32_t>(pawn->GetFixedRollTurns()));
    }
    return record;
}

// ---- players ----

C_BoardPawn* C_BoardWorld::GetPawn(int i) const
{
    // An index out of range, such as -1 for nobody, gives null, which the methods taking a player
    // number rely on.
    return (i >= 0 && i < static_cast<int>(pawns.size())) ? pawns[static_cast<size_t>(i)].get() : nullptr;
}

// Drops the old pawns, so pointers got from GetPawn before this call are dead. A count above
// kMaxPlayers is cut to it, and zero or less leaves the board without pawns.
void C_BoardWorld::CreatePlayers(int n)
{
    pawns.clear();
    for (int i = 0; i < n && i < kMaxPlayers; ++i) {
        auto pawn = std::make_unique<C_BoardPawn>();
        pawn->SetIndex(i);
        pawn->PlaceOnCell(62, 27);
        pawn->SetDialogueBox(p_DialogueBox.get());
        pawns.push_back(std::move(pawn));
    }
}

// Controller 0 is a human, who gets the dressed portrait. Any other value n is a computer with AI
// parameters n - 1 and small portrait n. The parts count from 1.
void C_BoardWorld::SetupPlayer(int i, int controller, int colour, int kind, const int parts[5], int clothes)
{
    C_BoardPawn* pawn = GetPawn(i);
    if (!pawn) return;
    pawn->SetPortraitSlot(i);
    if (controller != 0) {
        pawn->SetComputer(true);
        pawn->LoadAi(controller - 1);
        pawn->LoadSmallPortrait(controller);
    } else {
        pawn->SetComputer(false);
    }
    // A colour outside 0 to 3 falls back to body 0, and kind 1 uses the bodies four further on:
    // colour 2 with kind 1 gives 2 + 4 = 6.
    static constexpr int kBodyByColour[4] = {3, 4, 2, 1};
    const int body = (colour >= 0 && colour < 4) ? kBodyByColour[colour] : 0;
    pawn->LoadBodySprite(body + (kind == 1 ? 4 : 0));
    pawn->LoadHairSprite(parts[0] + (kind == 1 ? 10 : 0));
    if (controller == 0) {
        // The portrait counts its looks from 0, the figure's parts from 1.
        const int looks[5] = {parts[0] - 1, parts[1] - 1, parts[2] - 1, parts[3] - 1, parts[4] - 1};
        pawn->LoadPortrait(kind, looks, clothes);
    }
}

void C_BoardWorld::SetupPlayerFromParty(int i, int clothes)
{
    if (!p_World) return;
    C_PartySlot slot;
    p_World->GetPartySlot(slot, i);
    const C_Character* c = p_World->GetPartyMember(i);
    // The figure's parts are looks 0, 2, 1, 3 and 4, each + 1.
    static constexpr int kLookOrder[5] = {0, 2, 1, 3, 4};
    int parts[5] = {};
    // Looks 4, 7, 2, 0, 5 become parts 5, 3, 8, 1, 6. A slot without a character gets 1 for each
    // part.
    for (int k = 0; k < 5; ++k) parts[k] = (c ? c->looks[kLookOrder[k]] : 0) + 1;
    SetupPlayer(i, slot.controller, slot.colour, c ? c->kind : 0, parts, clothes);
}

void C_BoardWorld::SetPlayerClothes(int slot, int look)
{
    // SetupPlayer loads a dressed portrait for humans only, so a computer's pawn has no clothes to
    // change here.
    C_BoardPawn* pawn = GetPawn(slot);
    if (pawn && !pawn->IsComputer()) pawn->SetPortraitClothes(look);
}

int C_BoardWorld::GetPlayerAiProfile(int slot)
{
    const C_BoardPawn* pawn = GetPawn(slot);
    return pawn ? pawn->GetAiProfile() : 0;
}

C_PortraitDoll* C_BoardWorld::GetPlayerDoll(int slot)
{
    const C_BoardPawn* pawn = GetPawn(slot);
    return pawn ? pawn->GetPortraitDoll() : nullptr;
}

// Lists the pawns on the cell in player order, leaving out the one whose index is given; -1 leaves
// out nobody.
std::vector<int32_t> C_BoardWorld::GetPlayersOn(const board::MapPoint& at, int except) const
{
    std::vector<int32_t> here;
    for (size_t i = 0; i < pawns.size(); ++i)
        if (static_cast<int>(i) != except && C_BoardPawn::IsSameCell(pawns[i]->GetCell(), at))
            here.push_back(static_cast<int32_t>(i));
    return here;
}

// Gives pawns that share a cell separate stack slots. Slot 0 means not grouped yet, which a pawn
// returns to when it rolls, and a pawn alone on its cell keeps it. If pawn 2 lands with slot 0
// where pawns 0 and 1 already hold slots, it takes 1 and they get 2 and 3.
void C_BoardWorld::RegroupPawns()
{
    for (size_t i = 0; i < pawns.size(); ++i) {
        // A pawn numbered earlier in this same pass is skipped here; otherwise it would number its
        // group again and take slot 1 for itself.
        if (pawns[i]->GetStackSlot() != 0) continue;
        const std::vector<int32_t> shared = GetPlayersOn(pawns[i]->GetCell(), static_cast<int>(i));
        if (shared.empty()) continue;
        pawns[i]->SetStackSlot(1);
        for (size_t k = 0; k < shared.size(); ++k)
            pawns[static_cast<size_t>(shared[k])]->SetStackSlot(static_cast<uint32_t>(k + 2));
    }
}

void C_BoardWorld::WarpPlayerToRandomCell(int i)
{
    C_BoardPawn* pawn = GetPawn(i);
    // Without any stop cell (an empty or missing map) nobody moves.
    if (!pawn || stopCells.empty()) return;
    const CellRC& c = stopCells[static_cast<size_t>(RandomInt(0, static_cast<int>(stopCells.size()) - 1))];
    pawn->PlaceOnCell(c.row, c.column);
}

void C_BoardWorld::ResetPlayerPosition(int i)
{
    // A fixed cell, different from the (62, 27) on which CreatePlayers puts new pawns.
    if (C_BoardPawn* pawn = GetPawn(i)) pawn->PlaceOnCell(60, 40);
}

void C_BoardWorld::SetDestination(int row, int column)
{
    destinationRow = row;
    destinationColumn = column;
    for (const auto& pawn : pawns) pawn->SetDestination(row, column);
}

C_BoardWorld::CellRC C_BoardWorld::GetDestination() const
{
    return {board::TruncateCoordinate(destinationRow), board::TruncateCoordinate(destinationColumn)};
}

C_BoardWorld::CellRC C_BoardWorld::GetPlacePoint(int p) const
{
    return (p >= 0 && p < kPlaces) ? placePoints[static_cast<size_t>(p)] : CellRC{};
}

void C_BoardWorld::SetPlayerRestTurns(int i, int n)
{
    // A negative count becomes 0, as the bare cast would turn -1 into more than four billion
    // turns.
    if (C_BoardPawn* pawn = GetPawn(i)) pawn->SetRestTurns(n < 0 ? 0u : static_cast<uint32_t>(n));
}

int C_BoardWorld::GetPlayerRestTurns(int i)
{
    const C_BoardPawn* pawn = GetPawn(i);
    return pawn ? ClampToInt32(pawn->GetRestTurns()) : 0;
}

int C_BoardWorld::GetPlayerFixedRollTurns(int i) const
{
    const C_BoardPawn* pawn = GetPawn(i);
    return pawn ? static_cast<int>(pawn->GetFixedRollTurns()) : 0;
}

// ---- settings ----

float C_BoardWorld::SpeedFactor(int s)
{
    // Setting 8 reads entry 7, which is 1.3. A setting outside 1 to 10 gives the normal pace.
    return s >= 1 && s <= 10 ? kSpeedFactors[s - 1] : 1.0f;
}

// The setting is stored whatever it is, but one outside 1 to 10 leaves the walk factor as it was,
// where SpeedFactor would answer 1.0.
void C_BoardWorld::SetSpeedSetting(int s)
{
    speedSetting = s;
    if (s >= 1 && s <= 10 && p_World) p_World->walkFactor = kSpeedFactors[s - 1];
}

void C_BoardWorld::SetWalkSpeedFactor(float f)
{
    // The comparison also turns away a NaN.
    if (f > 0.0f && p_World) p_World->walkFactor = f;
}

// ---- messages ----

void C_BoardWorld::SlidePanel(bool in)
{
    if (p_World && p_World->p_PanelLink) p_World->p_PanelLink->SlidePanel(in);
}

void C_BoardWorld::ShowPendingMessage()
{
    if (!p_World || p_World->composedMessage.empty()) return;
    // The box ignores the request while it is open; the message is gone either way.
    if (p_DialogueBox) p_DialogueBox->ShowMessage(0, p_World->composedMessage, kMessageSeconds);
    p_World->composedMessage.clear();
    SlidePanel(false);
}

// ---- cards on display ----

bool C_BoardWorld::UseItemCard(int item, int user, int target, int value)
{
    // The card's fields are set and the old follow-up cleared before the effect is applied, so the
    // follow-up tested at the end belongs to this card. The result is true when there is none.
    cardTarget = target;
    cardId = item;
    cardUser = user;
    cardValue = value;
    followUpCard = 0;
    ApplyCardEffect();
    // Card 1007 shows CARD_0007.txt and plays 7007.wav.
    LoadCardSprite(item - 1000);
    cardState = 1;
    cardEntry = 1;
    // Read afresh rather than from the clock member, which Update sets once a frame and which may
    // lag behind at this point.
    cardStart = static_cast<float>(C_UiBackend::Get().GetGameSeconds());
    C_UiBackend::Get().PlaySound(std::to_string(item + 6000) + ".wav");
    return followUpCard == 0;
}

void C_BoardWorld::LoadCardSprite(int n)
{
    p_CardSprite = C_UiBackend::Get().MakeTemplateSprite("CARD_" + FourDigits(n) + ".txt");
}

// State 0 shows nothing, 1 the card played and 2 its follow-up. Each card's first frame only
// clears the entry flag; after that the card stays until cardDuration has passed since cardStart.
void C_BoardWorld::UpdateCardDisplay()
{
    if (cardState == 0) return;
    if (cardEntry) {
        cardEntry = 0;
        return;
    }
    if (clock - cardStart < cardDuration) return;
    // Just these two follow-ups get a display of their own, as CARD_0024 or CARD_0025, with the
    // time started again. With another value the display ends after the first card.
    if (cardState == 1 && (followUpCard == 1024 || followUpCard == 1025)) {
        LoadCardSprite(followUpCard - 1000);
        cardStart = clock;
        cardState = 2;
        cardEntry = 1;
        return;
    }
    if (cardState == 2) {
        followUpCard = 0;
        cardId = 0;
    }
    cardState = 0;
}

// ---- arrows and icons ----

void C_BoardWorld::SetArrowShown(int d, bool on)
{
    if (d < 0 || d > 3) return;
    // One bit for each direction: arrows 0 and 3 shown together make the mask 1 + 8 = 9.
    if (on)
        arrowMask = static_cast<uint8_t>(arrowMask | 1u << d);
    else
        arrowMask = static_cast<uint8_t>(arrowMask & ~(1u << d));
}

bool C_BoardWorld::IsArrowShown(int d) const
{
    return d >= 0 && d <= 3 && (arrowMask >> d & 1u) != 0;
}

C_UiTemplateSprite* C_BoardWorld::GetArrowSprite(int d) const
{
    return (d >= 0 && d <= 3) ? arrows[static_cast<size_t>(d)].get() : nullptr;
}

void C_BoardWorld::SetArrowAnimation(int d, unsigned animation)
{
    if (d < 0 || d > 3) return;
    // The number is kept beside the sprite because the human turn reads it back: 2 and above marks
    // the arrow that takes a step back, and an odd number the arrow under the mouse.
    arrowAnimations[static_cast<size_t>(d)] = animation;
    if (arrows[static_cast<size_t>(d)]) arrows[static_cast<size_t>(d)]->SetAnimation(animation);
}

unsigned C_BoardWorld::GetArrowAnimation(int d) const
{
    return (d >= 0 && d <= 3) ? arrowAnimations[static_cast<size_t>(d)] : 0;
}

void C_BoardWorld::SetAppointmentIcon(int place, int partner)
{
    if (place >= 0 && place < kPlaces) appointmentIcons[static_cast<size_t>(place)] = partner;
}

int C_BoardWorld::GetAppointmentIcon(int place) const
{
    return (place >= 0 && place < kPlaces) ? appointmentIcons[static_cast<size_t>(place)] : -1;
}

bool C_BoardWorld::IsComputerTurn() const
{
    const C_BoardPawn* pawn = GetCurrentPawn();
    // Outside the turns state, as during the opening, the current pawn does not count even if the
    // computer plays it.
    return sequencerState == kTurns && pawn && pawn->IsComputer();
}

bool C_BoardWorld::IsComputerTurnHurried() const
{
    // Ctrl is read at the moment of asking, and Update asks each frame, so letting go of the key
    // ends the fast-forward at the next frame.
    return IsComputerTurn() && IsCtrlDown();
}

// ---- frame ----

void C_BoardWorld::Update()
{
    // The order below matters. The clock is set first because the card display measures its time
    // against it, and the sequencer runs after the pawns, so it sees what they did in this same
    // frame.
    if (!active) return;
    // 1. the clock
    clock = static_cast<float>(C_UiBackend::Get().GetGameSeconds());
    // 2. mini-map, destination sign, step egg, dialogue box
    p_MiniMap->Update();
    p_DestinationSign->Advance();
    p_StepEgg->Update();
    p_DialogueBox->SetFastForward(IsComputerTurnHurried());
    p_DialogueBox->Update();
    // 3. the card on display
    UpdateCardDisplay();
    // 4. the pawns, in player order
    for (const auto& pawn : pawns) pawn->Update();
    // 5. the turn sequencer
    UpdateSequencer();
    // 6. the camera
    UpdateCamera();
}
