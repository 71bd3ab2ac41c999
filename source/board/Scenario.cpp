#include "board/Scenario.h"

#include "board/BoardGeometry.h"
#include "board/BoardServices.h"
#include "board/BoardWorld.h"
#include "board/MapFiles.h"

#include "engine/DataNote.h"
#include "engine/Error.h"
#include "engine/InputState.h"
#include "engine/ScanCodes.h"
#include "engine/StateIds.h"

#include "Ui/ModifierKeys.h"
#include "Ui/MouseCursor.h"
#include "Ui/UiBackend.h"

#include "world/GameWorld.h"

#include "platform/Trace.h"

namespace {

C_Scenario* g_scenario = nullptr;

// A pop-up's answer: 0 while it stays open; any other answer closes (deletes) it. A missing screen
// counts as closed without a choice.
int TakeAnswer(std::unique_ptr<C_ScenarioPopup>& popup)
{
    const int r = popup ? popup->Update() : -1;
    if (r != 0) popup.reset();
    return r;
}

} // namespace

C_Scenario* C_Scenario::GetInstance()
{
    return g_scenario;
}

C_Scenario::C_Scenario()
{
    // 1. the one in-game state; mini-game 0, no stage held, no pop-up screen
    g_scenario = this;
    p_World = C_GameWorld::GetInstance();
    if (p_World) p_World->p_ScenarioLink = this;
    C_ScenarioParts& parts = C_ScenarioParts::Get();
    // 2. the main panel
    p_MainPanel = parts.MakeMainPanel();
    if (p_World && p_MainPanel) p_World->p_PanelLink = p_MainPanel.get();
    // 3. the board world
    p_Board = C_BoardWorld::GetInstance();
    const bool fromSave = p_World && p_World->duelOpponent == C_GameWorld::kFromSave;
    // 4. a new game's pawns, one per party slot
    if (p_World && !fromSave) {
        const int n = p_World->GetPartySize();
        p_Board->CreatePlayers(n);
        for (int i = 0; i < n; ++i) p_Board->SetupPlayerFromParty(i, 9);
    }
    // 5. the view clears to opaque black every frame; the joystick is not polled
    C_BoardServices& services = C_BoardServices::Get();
    services.SetClear(true, 0xFF000000);
    services.SetJoystickEnabled(false);
    // 6. the map events of the event list
    if (p_World) {
        p_World->DeleteMapEvents();
        board::Notes notes;
        std::vector<std::pair<int, std::string>> events;
        for (const board::MapEventRecord& e :
             board::ReadMapEventFile(p_World->folder + "/data/mapinfo/EventsData.bin", notes))
            events.emplace_back(e.cell, e.code);
        p_World->AddMapEvents(events);
    }
    // 7. a new game's board starts, in the year of play; a game loaded before the board existed
    // (from the title) takes the board's part of that save
    if (p_World && !fromSave) p_Board->Start(p_World->day / 52 + 1);
    if (p_World && fromSave && !p_Board->IsActive() && !p_World->boardRecord.empty()) {
        p_Board->RestoreFromSave(p_World->boardRecord);
        for (int i = 0; i < p_World->GetPartySize(); ++i)
            p_Board->SetPlayerClothes(i, p_World->GetOutfit(i) % 100 - 1);
    }
    // 8. the scripts first (the opening the board queues)
    mode = -1;
    HoldStageByRule();
    SwitchMode(kScript);
}

C_Scenario::~C_Scenario()
{
    if (p_World && p_World->p_PanelLink == p_MainPanel.get()) p_World->p_PanelLink = nullptr;
    p_MainPanel.reset();
    C_ScenarioParts::Get().DeleteStage();
    p_CardRoulette.reset();
    p_Discard.reset();
    p_CharacterPick.reset();
    p_DateChoice.reset();
    delete p_Board;
    p_Board = nullptr;
    C_BoardServices::Get().SetClockSpeed(1);
    if (p_World && p_World->p_ScenarioLink == this) p_World->p_ScenarioLink = nullptr;
    if (g_scenario == this) g_scenario = nullptr;
}

void C_Scenario::SwitchMode(int m)
{
    if (m == mode) return;
    mode = m;
    plat::Trace("mode", std::to_string(m));
}

bool C_Scenario::StageRuleAllows() const
{
    if (!p_World || p_World->GetMemberController(-1) == 0) return true;
    if (p_World->IsDramaQueueEmpty()) return false;
    const int id = static_cast<int>(p_World->runQueue.front()->id);
    return (id >= 0 && id <= 999) || (id >= 1900 && id <= 1920) || (id >= 3601 && id <= 3655);
}

void C_Scenario::HoldStageByRule()
{
    if (StageRuleAllows()) C_ScenarioParts::Get().HoldStage();
}

// ---- mode switches ----

void C_Scenario::SetMode(int m, int argument)
{
    C_ScenarioParts& parts = C_ScenarioParts::Get();
    switch (m) {
    case kBoard:
        parts.DeleteStage();
        SwitchMode(kBoard);
        break;
    case kScript:
        HoldStageByRule();
        SwitchMode(kScript);
        break;
    case kMiniGame:
    case kNone:
        SwitchMode(m);
        break;
    case kCardRoulette:
        p_CardRoulette = parts.MakeCardRoulette();
        SwitchMode(m);
        break;
    case kDiscard:
        p_Discard = parts.MakeDiscardDialog(argument);
        SwitchMode(m);
        break;
    case kCharacterPick:
        OpenCharacterPick();
        break;
    case kDateChoice:
        p_DateChoice = parts.MakeDateChoice();
        SwitchMode(m);
        break;
    default:
        break;
    }
}

void C_Scenario::OpenCharacterPick()
{
    // The three candidates come from the world (-1 for none; the first is always given).
    static constexpr int32_t kNone[3] = {-1, -1, -1};
    const int32_t* slots = p_World ? p_World->pickSlots : kNone;
    if (p_World && p_World->GetMemberController(-1) != 0) {
        // A computer takes the first candidate as its opponent at once; the mode stays.
        p_World->duelOpponent = slots[0];
        if (p_World->pendingEvent != 0) p_World->SetFlag(p_World->pendingEvent, 1, 0);
        return;
    }
    p_CharacterPick = C_ScenarioParts::Get().MakeCharacterPick(slots);
    SwitchMode(kCharacterPick);
}

void C_Scenario::StartMiniGame(int game)
{
    SetMode(kMiniGame, 0);
    C_ScenarioParts& parts = C_ScenarioParts::Get();
    try {
        parts.StartMiniGame(game);
    } catch (const Error& e) {
        // A game that cannot load (a damaged quiz file) is one that did not start, not the end of
        // the play-through: the host stays idle, so the next update hands back its result 0 and the
        // follow-up scripts play.
        NoteData(e.GetMessage());
    }
    if (game == 6 && p_World) {
        const int opponent = p_World->duelOpponent;
        const bool againstComputer = opponent == -2 || p_World->GetMemberController(opponent) != 0 ||
                                     p_World->GetMemberController(-1) != 0;
        parts.SetDuelAgainstComputer(againstComputer);
    }
    miniGame = game;
}

// ---- frame ----

void C_Scenario::HandleInput()
{
    if (mode != kBoard) return;
    C_UiBackend& ui = C_UiBackend::Get();
    if (ui.GetKeyState(kKeyLeftAlt) == kInputHeld && ui.GetKeyState(kKeyQ) == kInputPressed)
        C_BoardServices::Get().RequestState(kStateQuit);
    // A test key: the map event of date place 1 (cell 0 without an appointment there).
    if (ui.GetKeyState(kKeyG) == kInputPressed && p_World) {
        C_Cell cell;
        p_World->GetAppointmentCell(cell, 1, p_World->currentSlot);
        p_World->EnterMapEvent(board::CellIndex(cell.row, cell.column));
    }
}

void C_Scenario::Update()
{
    // A computer player's turn, on the board and in its scenes, runs hurried while Ctrl is held;
    // a mini-game or a screen over the board, where a person may be playing, never does.
    const bool hurried = (mode == kBoard || mode == kScript) && p_Board && p_Board->IsComputerTurnHurried();
    C_BoardServices::Get().SetClockSpeed(hurried ? C_BoardWorld::kHurriedSpeed : 1);
    switch (mode) {
    case kBoard:
        if (p_MainPanel) p_MainPanel->Update();
        p_Board->Update();
        break;
    case kScript:
        UpdateScripts();
        break;
    case kMiniGame:
        UpdateMiniGame();
        break;
    case kCardRoulette:
        UpdateCardRoulette();
        break;
    case kDiscard:
        UpdateDiscard();
        break;
    case kCharacterPick:
        UpdateCharacterPick();
        break;
    case kDateChoice:
        UpdateDateChoice();
        break;
    default:
        break;
    }
}

void C_Scenario::UpdateScripts()
{
    C_ScenarioParts& parts = C_ScenarioParts::Get();
    parts.UpdateStage();
    if (parts.StageHoldsScene() || !p_World || p_World->RunDramaQueue() == 1) return;
    // The scripts have ended: what was read of them is kept, an event's music stops, and the board comes
    // back, unless a script has meanwhile opened a mini-game or a pop-up screen, whose mode then stays.
    if (!p_World->musicName.empty()) {
        C_BoardServices& services = C_BoardServices::Get();
        services.StopMusic(p_World->musicName);
        services.UnloadMusic(p_World->musicName);
        p_World->musicName.clear();
    }
    p_World->WriteReadLines();
    if (mode != kScript) return;
    parts.DeleteStage();
    SwitchMode(kBoard);
}

void C_Scenario::UpdateMiniGame()
{
    C_ScenarioParts& parts = C_ScenarioParts::Get();
    parts.UpdateMiniGame();
    if (!parts.IsMiniGameIdle()) return;
    const int result = parts.FinishMiniGame();
    if (p_World) {
        p_World->SetVariable(20, result);
        p_World->ApplyMiniGameResult(miniGame);
    }
    // The follow-up scripts play.
    HoldStageByRule();
    SwitchMode(kScript);
}

void C_Scenario::UpdateCardRoulette()
{
    const int r = TakeAnswer(p_CardRoulette);
    if (r == 0) return;
    C_Character* member = p_World ? p_World->GetPartyMember(-1) : nullptr;
    // Closed without a card: the scripts go on as after one.
    if (r == -1 || !member) {
        SwitchMode(kScript);
        return;
    }
    if (member->AddItem(*p_World, r) == -2) {
        // The card page is full: the player makes room first.
        p_Discard = C_ScenarioParts::Get().MakeDiscardDialog(r);
        SwitchMode(kDiscard);
        return;
    }
    p_World->composedMessage = member->fullName;
    p_World->composedMessage += p_World->GetMessage(58);
    p_World->composedMessage += p_World->GetItemName(r);
    p_Board->ShowPendingMessage();
    SwitchMode(kScript);
}

void C_Scenario::UpdateDiscard()
{
    const int r = TakeAnswer(p_Discard);
    if (r == 0) return;
    HoldStageByRule();
    SwitchMode(kScript);
}

void C_Scenario::UpdateCharacterPick()
{
    const int r = TakeAnswer(p_CharacterPick);
    if (r == 0) return;
    C_ScenarioParts::Get().DeleteStage();
    SwitchMode(kBoard);
    if (!p_World) return;
    if (r != -1) {
        p_World->duelOpponent = r - 1;
        if (p_World->pendingEvent != 0) p_World->SetFlag(p_World->pendingEvent, 1, 0);
    } else if (!p_World->IsDramaQueueEmpty()) {
        // Closed without a choice while scripts wait (the meeting's own script): they play first.
        HoldStageByRule();
        SwitchMode(kScript);
    }
}

void C_Scenario::UpdateDateChoice()
{
    const int r = TakeAnswer(p_DateChoice);
    if (r == 0) return;
    C_ScenarioParts::Get().DeleteStage();
    SwitchMode(kBoard);
    if (r != -1 && p_World) {
        const int v = r - 1;
        p_World->MakeAppointment(v / 65536, v % 65536);
    }
}

void C_Scenario::DrawCursor()
{
    C_MouseCursor::GetInstance()->Draw();
}

void C_Scenario::Draw()
{
    C_ScenarioParts& parts = C_ScenarioParts::Get();
    switch (mode) {
    case kBoard:
        p_Board->Draw();
        if (p_MainPanel) p_MainPanel->Draw();
        DrawCursor();
        break;
    case kScript:
        if (parts.IsStageHeld())
            parts.DrawStage();
        else
            p_Board->Draw();
        // In a scene a controller's player has no use for a pointer the stick has not moved.
        if (!(parts.IsStageHeld() && C_UiBackend::Get().PointerRestsUnderPad())) DrawCursor();
        break;
    case kMiniGame:
        parts.RenderMiniGame();
        break;
    case kCardRoulette:
        p_Board->Draw();
        if (p_CardRoulette) p_CardRoulette->Draw();
        break;
    case kDiscard:
        p_Board->Draw();
        if (p_Discard) p_Discard->Draw();
        DrawCursor();
        break;
    case kCharacterPick:
        p_Board->Draw();
        if (p_CharacterPick) p_CharacterPick->Draw();
        DrawCursor();
        break;
    case kDateChoice:
        p_Board->Draw();
        if (p_DateChoice) p_DateChoice->Draw();
        DrawCursor();
        break;
    default:
        break;
    }
}
