// The in-game state: its construction, the stage rule, and the routing of every mode with a fake
// stage, a fake mini-game host and fake pop-up screens.
#include "BoardFixture.h"

#include "board/BoardPawn.h"
#include "board/Scenario.h"
#include "board/ScenarioScreens.h"
#include "packwriters/MapEventWriter.h"

#include "Ui/ScenarioDig.h"

#include "engine/Console.h"
#include "engine/Error.h"
#include "engine/ScanCodes.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// Both members are references into the object that made the popup, so a test can change the answer
// or read the draw count while the screen is open. The maker must outlive the popup.
struct FakePopup : C_ScenarioPopup
{
    explicit FakePopup(int& result, int& draws) : result(result), draws(draws) {}
    int Update() override { return result; }
    void Draw() override { ++draws; }
    int& result;
    int& draws;
};

// The constructor puts this object in place of the engine's parts and the destructor takes it out
// again. It therefore has to exist before a C_Scenario is built and to outlast it.
struct FakeParts : C_ScenarioParts
{
    FakeParts() { Install(this); }
    ~FakeParts() override { Install(nullptr); }

    void HoldStage() override
    {
        held = true;
        // Counts each request, even when the stage is already held, so a test can tell a mode
        // change that asked for the stage from one that left it alone.
        ++holds;
    }
    bool IsStageHeld() const override { return held; }
    bool StageHoldsScene() const override { return holdsScene; }
    void UpdateStage() override
    {
        ++stageUpdates;
        // The hook runs inside the stage's update, which lets a test change the mode in the middle
        // of C_Scenario::Update().
        if (onStageUpdate) onStageUpdate();
    }
    void DrawStage() override { ++stageDraws; }
    bool holdsScene = false;
    void DeleteStage() override
    {
        // Only a delete that ends a hold is counted; a repeated call changes nothing.
        if (held) ++deletes;
        held = false;
    }
    void StartMiniGame(int game) override
    {
        // Recorded before the possible throw, so a game that fails to load is listed as well.
        games.push_back(game);
        // As the host does for a game that cannot load: it stays idle and hands back 0.
        if (startFails) {
            // Set before the throw: the next update then finds an idle host with result 0 and ends
            // the game along the normal path.
            hostIdle = true;
            hostResult = 0;
            throw Error("quizfile::Load(): data/g4/G_4_025.bin is damaged", __FILE__, __LINE__);
        }
    }
    void SetDuelAgainstComputer(bool on) override { duelAgainstComputer = on; }
    void UpdateMiniGame() override { ++hostUpdates; }
    void RenderMiniGame() override { ++hostRenders; }
    bool IsMiniGameIdle() override { return hostIdle; }
    int FinishMiniGame() override { return hostResult; }
    std::unique_ptr<C_MainPanel> MakeMainPanel() override { return nullptr; }
    std::unique_ptr<C_ScenarioPopup> MakeCardRoulette() override { return Popup("card", 0); }
    std::unique_ptr<C_ScenarioPopup> MakeDiscardDialog(int offer) override { return Popup("discard", offer); }
    std::unique_ptr<C_ScenarioPopup> MakeCharacterPick(const int32_t slots[3]) override
    {
        // Copied out, because the caller's array need not outlive this call.
        pickSlots = {slots[0], slots[1], slots[2]};
        return Popup("pick", 0);
    }
    std::unique_ptr<C_ScenarioPopup> MakeDateChoice() override { return Popup("date", 0); }

    // All popups share popupResult and popupDraws. An answer left over from one screen is also the
    // answer of the next, so tests set popupResult back to 0 when a new screen has to stay open.
    std::unique_ptr<C_ScenarioPopup> Popup(const std::string& what, int argument)
    {
        made.push_back({what, argument});
        return std::make_unique<FakePopup>(popupResult, popupDraws);
    }

    bool held = false;
    int holds = 0, deletes = 0, stageUpdates = 0, stageDraws = 0;
    std::function<void()> onStageUpdate;
    std::vector<int> games;
    bool duelAgainstComputer = false;
    int hostUpdates = 0, hostRenders = 0;
    bool hostIdle = false;
    int hostResult = 0;
    bool startFails = false;
    std::vector<std::pair<std::string, int>> made;
    std::vector<int32_t> pickSlots;
    int popupResult = 0, popupDraws = 0;
};

class ScenarioTest : public BoardTest
{
protected:
    // Slot 0 keeps the fixture's controller and plays as a human; slot 1 is a computer. Several
    // tests rely on this split when they switch currentSlot or duelOpponent between 0 and 1.
    ScenarioTest()
    {
        world.party.resize(2);
        world.party[1].controller = 1;
        world.party[1].colour = 1;
    }
    // The state is built here and not in the fixture's constructor, because its constructor
    // already reads the world: party, day, saved board and map files must be set before this call.
    C_Scenario& Make()
    {
        scenario = std::make_unique<C_Scenario>();
        return *scenario;
    }
    void Queue(uint32_t id)
    {
        // A script the test has already added under this id is kept with its own wait; otherwise
        // one with a wait of 1 is made.
        if (!world.FindDrama(static_cast<int>(id))) AddWaitingScript(id, 1);
        world.QueueDrama(static_cast<int>(id));
    }
    // One frame at 60 per second. The clock moves before the update, so the update sees the new
    // time. Drawing and input are left out; tests call Draw() and HandleInput() themselves.
    void Step()
    {
        ui.gameSeconds += 1.0 / 60.0;
        scenario->Update();
    }

    // Declared before the state: members are destroyed in reverse order, so the state goes while
    // the fake parts are still installed.
    FakeParts parts;
    std::unique_ptr<C_Scenario> scenario;
};

TEST_F(ScenarioTest, ANewGameSetsUpTheBoardAndStartsWithTheScripts)
{
    // Of the three records only 7200 lies off the map. The two kept stay in the order written, so
    // index 0 is cell 3747 and index 1 is cell 61, in row 1.
    WriteMap(GrassCells(), {{3747, "0038"}, {7200, "0001"}, {61, "12"}});
    ASSERT_EQ(qvtools::WriteMapEventPack(dir / "Events1.dat", {{"0038", {}}, {"0001", {}}, {"12", {}}}), "");
    std::filesystem::rename(dir / "data/MapInfo", dir / "data/mapinfo"); // either spelling is found
    // The year is day / 52 + 1, here 53 / 52 + 1 = 2, so the opening raises flag 2 and leaves flag
    // 1 alone.
    world.day = 53;
    C_Scenario& s = Make();
    EXPECT_EQ(C_Scenario::GetInstance(), &s);
    EXPECT_EQ(world.p_ScenarioLink, &s);
    C_BoardWorld& board = *s.GetBoardWorld();
    ASSERT_EQ(board.GetPlayerCount(), 2);
    EXPECT_FALSE(board.GetPawn(0)->IsComputer());
    EXPECT_TRUE(board.GetPawn(1)->IsComputer());
    EXPECT_EQ(board.GetPawn(1)->GetColour(), 0); // colour 1 is body 4
    EXPECT_TRUE(board.IsActive());
    EXPECT_EQ(services.clear, std::make_pair(true, 0xFF000000u));
    EXPECT_FALSE(services.joystick);
    // The map events of the event list; a record off the map is left out.
    ASSERT_EQ(world.mapEvents.size(), 2u);
    EXPECT_EQ(world.mapEvents[0]->cell, 3747);
    EXPECT_EQ(world.mapEvents[1]->row, 1);
    // A new state begins in script mode with the stage held, even though nothing is queued yet.
    EXPECT_EQ(s.GetMode(), C_Scenario::kScript);
    EXPECT_TRUE(parts.held);

    // The queue is empty: back to the board, whose opening then raises flag 0 and asks for the
    // scripts, and after that the year's flag 2.
    AddWaitingScript(0, 2);
    // Scripts 0 and 2 each wait, so the opening cannot run through in a single frame and the modes
    // between can be checked.
    AddWaitingScript(2, 2);
    Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kBoard);
    EXPECT_FALSE(parts.held);
    Step();
    EXPECT_TRUE(world.TestFlag(0));
    EXPECT_EQ(s.GetMode(), C_Scenario::kScript);
    EXPECT_TRUE(parts.held);
    // The bound turns an opening that never gets to flag 2 into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 10 && !world.TestFlag(2); ++i) Step();
    EXPECT_TRUE(world.TestFlag(2));
    EXPECT_FALSE(world.TestFlag(1));

    // The state's end deletes the board and leaves the world's links.
    scenario.reset();
    // PeekInstance() can answer null, so the check does not itself bring a board into being.
    EXPECT_EQ(C_BoardWorld::PeekInstance(), nullptr);
    EXPECT_EQ(world.p_ScenarioLink, nullptr);
    EXPECT_EQ(C_Scenario::GetInstance(), nullptr);
}

TEST_F(ScenarioTest, TheOpeningPlaysOnTheStageWhenAComputerPlaysFirst)
{
    world.party[0].controller = 2;
    world.day = 53;
    AddWaitingScript(0, 2);
    AddWaitingScript(2, 2);
    C_Scenario& s = Make();
    Step(); // nothing queued yet: the board
    ASSERT_EQ(s.GetMode(), C_Scenario::kBoard);
    Step();
    ASSERT_TRUE(world.TestFlag(0));
    EXPECT_EQ(s.GetMode(), C_Scenario::kScript);
    EXPECT_TRUE(parts.held);
    // The year's opening comes back to the stage after the board's frame between them.
    const int holds = parts.holds;
    for (int i = 0; i < 10 && !world.TestFlag(2); ++i) Step();
    ASSERT_TRUE(world.TestFlag(2));
    EXPECT_EQ(s.GetMode(), C_Scenario::kScript);
    EXPECT_TRUE(parts.held);
    // Exactly one more hold: the stage was let go for the board's frame and taken again for the
    // year's script.
    EXPECT_EQ(parts.holds, holds + 1);
}

TEST_F(ScenarioTest, AGameFromASaveTakesTheSavedBoard)
{
    // A load from the title: no new pawns, no new start; the board comes from the save.
    world.duelOpponent = 512;
    // Word 0 is the length, 5 * 2 + 6 = 16, then come two players and current player 1. Each
    // player takes five words from word 6 on: cell x and y, then no-item, rest and fixed-roll
    // turns. Word 9 is thus player 0's 2 rest turns, checked below.
    world.boardRecord = {16, 2, 1, 46, 31, 7, 60, 40, 0, 2, 0, 62, 27, 0, 0, 0};
    world.currentSlot = 1;
    // Both saved pawns need a cell that can be walked on, so the road runs under each of them.
    WriteMap(GrassWithRoad({{60, 40}, {62, 27}}));
    C_Scenario& s = Make();
    C_BoardWorld& board = *s.GetBoardWorld();
    ASSERT_EQ(board.GetPlayerCount(), 2);
    EXPECT_EQ(board.GetPawn(0)->GetCell().x, 60);
    EXPECT_EQ(board.GetPlayerRestTurns(0), 2);
    EXPECT_EQ(board.GetCurrentPlayer(), 1u);
    EXPECT_EQ(board.GetSequencerState(), C_BoardWorld::kTurns);
    EXPECT_EQ(board.BuildSaveRecord(), world.boardRecord);
    EXPECT_FALSE(world.TestFlag(0)); // no opening
}

TEST_F(ScenarioTest, AGameFromASaveWithoutABoardRecordStartsNothing)
{
    // The value marks a loaded game, so no pawns are made although the party has two members; with
    // no board record to restore either, the board stays empty and inactive.
    world.duelOpponent = 512;
    C_Scenario& s = Make();
    EXPECT_EQ(s.GetBoardWorld()->GetPlayerCount(), 0);
    EXPECT_FALSE(s.GetBoardWorld()->IsActive());
}

TEST_F(ScenarioTest, StageRule)
{
    C_Scenario& s = Make();
    // Slot 1 is the computer, for which the script's id decides. The pairs sit on the edges: 999
    // has the stage and 1000 not, 3655 has it and 3656 not. Slot 0 is the human, who gets the
    // stage for 2500 where the computer does not.
    struct Case
    {
        int slot;
        uint32_t script;
        bool stage;
    } cases[] = {
        {1, 2500, false}, {1, 1905, true}, {1, 0, true},    {1, 999, true},   {1, 1000, false},
        {1, 1921, false}, {1, 3601, true}, {1, 3655, true}, {1, 3656, false}, {0, 2500, true},
    };
    for (const Case& c : cases) {
        // Emptied so that the script queued below is the first one; a script left from the case
        // before would decide the answer.
        world.runQueue.clear();
        world.currentSlot = c.slot;
        Queue(c.script);
        EXPECT_EQ(s.StageRuleAllows(), c.stage) << c.slot << " " << c.script;
        // Cleared by hand, so a hold from the case before cannot pass for one made by this
        // SetMode().
        parts.held = false;
        s.SetMode(C_Scenario::kScript, 0);
        EXPECT_EQ(parts.held, c.stage) << c.slot << " " << c.script;
    }
}

TEST_F(ScenarioTest, ScriptsEndBackOnTheBoardUnlessTheyOpenedSomething)
{
    C_Scenario& s = Make();
    // The state starts in script mode with an empty queue, so one frame brings it to the board.
    // Most tests here begin with this step.
    Step();
    ASSERT_EQ(s.GetMode(), C_Scenario::kBoard);
    // The event's music stops with the scripts.
    Queue(300);
    world.musicName = "2006.mp3";
    s.SetMode(C_Scenario::kScript, 0);
    // The first frame runs the script and the second finds the queue empty, which is when the mode
    // changes and the music stops.
    Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kScript);
    Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kBoard);
    EXPECT_EQ(services.stopped, std::vector<std::string>{"2006.mp3"});
    EXPECT_EQ(services.unloaded, std::vector<std::string>{"2006.mp3"});
    EXPECT_TRUE(world.musicName.empty());
    EXPECT_FALSE(parts.held);

    // A mini-game started in the frame in which the queue empties keeps its mode.
    Queue(301);
    s.SetMode(C_Scenario::kScript, 0);
    Step();
    // Set only after the first frame, so the game starts in the very frame that empties the queue.
    // The return to the board must not overwrite the mode StartMiniGame() has just set.
    parts.onStageUpdate = [&] { s.StartMiniGame(3); };
    Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kMiniGame);
    EXPECT_EQ(parts.games, std::vector<int>{3});
}

// While the stage holds the scene (its history of the lines open) the scripts wait: the stage is
// updated, the queue is not run.
TEST_F(ScenarioTest, ScriptsWaitWhileTheStageHoldsTheScene)
{
    C_Scenario& s = Make();
    Step();
    Queue(300);
    s.SetMode(C_Scenario::kScript, 0);
    parts.holdsScene = true;
    // Three frames are more than the two in which this script would otherwise end.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kScript);
    EXPECT_EQ(world.GetRunningDramaId(), 300);
    EXPECT_GE(parts.stageUpdates, 3);
    parts.holdsScene = false;
    Step();
    Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kBoard);
}

TEST_F(ScenarioTest, MiniGameResultGoesToVariable20ThenTheScripts)
{
    C_Scenario& s = Make();
    Step();
    s.StartMiniGame(3);
    EXPECT_EQ(s.GetMiniGame(), 3);
    // The host is not idle yet, so this frame only updates the game and the mode stays.
    Step();
    EXPECT_EQ(parts.hostUpdates, 1);
    EXPECT_EQ(s.GetMode(), C_Scenario::kMiniGame);
    parts.hostIdle = true;
    parts.hostResult = 70;
    Step();
    EXPECT_EQ(world.GetVariable(20), 70);
    EXPECT_TRUE(world.TestFlag(1663)); // game 3's follow-up event
    EXPECT_EQ(s.GetMode(), C_Scenario::kScript);
    EXPECT_TRUE(parts.held);
    s.Draw();
    EXPECT_EQ(parts.stageDraws, 1);

    // The duel: against the computer without an opponent or with a computer on either side.
    s.SetMode(C_Scenario::kBoard, 0);
    world.duelOpponent = -2;
    s.StartMiniGame(6);
    EXPECT_TRUE(parts.duelAgainstComputer);
    // Slot 0 is the human and slot 1 the computer. Going from true to false and back to true shows
    // that each start sets the choice afresh and does not keep the last one.
    world.duelOpponent = 0;
    s.StartMiniGame(6);
    EXPECT_FALSE(parts.duelAgainstComputer);
    world.duelOpponent = 1;
    s.StartMiniGame(6);
    EXPECT_TRUE(parts.duelAgainstComputer);
    s.Draw();
    EXPECT_EQ(parts.hostRenders, 1);
}

TEST_F(ScenarioTest, AMiniGameThatCannotLoadHandsBackZeroAndTheScriptsGoOn)
{
    C_Console console;
    C_Scenario& s = Make();
    Step();
    // A leftover value, so the 0 read later proves that the failed game's result was really
    // written.
    world.SetVariable(20, 55);
    parts.startFails = true;
    const size_t lines = console.GetLines().size();
    s.StartMiniGame(4);
    // StartMiniGame() catches the error, reports it on the console and still enters the mode; the
    // hand-over is left to the next update.
    EXPECT_EQ(s.GetMode(), C_Scenario::kMiniGame);
    ASSERT_EQ(console.GetLines().size(), lines + 1); // newest first
    EXPECT_EQ(console.GetLines().front(), "quizfile::Load(): data/g4/G_4_025.bin is damaged");
    Step();
    EXPECT_EQ(world.GetVariable(20), 0);
    // The follow-up flag is not the game's number plus a constant: game 3 raises 1663, game 4
    // raises 1661.
    EXPECT_TRUE(world.TestFlag(1661)); // game 4's follow-up event
    EXPECT_EQ(s.GetMode(), C_Scenario::kScript);
}

TEST_F(ScenarioTest, CardRouletteGivesTheCardOrMakesRoom)
{
    C_Scenario& s = Make();
    Step();
    C_Character& member = *world.GetPartyMember(0);
    std::strcpy(member.fullName, "AB");
    s.SetMode(C_Scenario::kCardRoulette, 0);
    EXPECT_EQ(parts.made.back().first, "card");
    Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kCardRoulette); // open while it answers 0
    const int holds = parts.holds;
    // Changes the answer of the popup that is already open, through its reference.
    parts.popupResult = 1001;
    Step();
    EXPECT_TRUE(member.HasItem(world, 1001, 1));
    EXPECT_EQ(s.GetMode(), C_Scenario::kScript);
    // The mode is kScript but no hold was requested: the message about the card appears in the
    // board's dialogue box, which the next check finds open.
    EXPECT_EQ(parts.holds, holds); // without a stage
    EXPECT_NE(s.GetBoardWorld()->GetDialogueBox()->GetState(), C_ScenarioDig::kClosed);
    EXPECT_TRUE(world.composedMessage.empty());

    // A full card page: the make-room dialog offers the card.
    for (int i = 1; i < C_Character::kPageSlots; ++i) member.AddItem(world, 1001);
    parts.popupResult = 0;
    s.SetMode(C_Scenario::kCardRoulette, 0);
    parts.popupResult = 1001;
    Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kDiscard);
    // The discard popup reads the same popupResult, still 1001, so it answers in the next frame
    // without further setup.
    EXPECT_EQ(parts.made.back(), std::make_pair(std::string("discard"), 1001));
    // Its answer plays the scripts on the stage.
    Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kScript);
    EXPECT_TRUE(parts.held);
}

TEST_F(ScenarioTest, CharacterPickForAComputerAndForAHuman)
{
    C_Scenario& s = Make();
    Step();
    world.pickSlots[0] = 0;
    world.pendingEvent = 1700;
    // With the computer's slot current, SetMode() makes the choice itself: opponent and flag are
    // set and the mode is the board again before it returns, with no screen made.
    world.currentSlot = 1;
    s.SetMode(C_Scenario::kCharacterPick, 0);
    EXPECT_EQ(world.duelOpponent, 0);
    EXPECT_TRUE(world.TestFlag(1700));
    EXPECT_EQ(s.GetMode(), C_Scenario::kBoard);
    EXPECT_TRUE(parts.made.empty());

    world.currentSlot = 0;
    world.pickSlots[0] = 1;
    s.SetMode(C_Scenario::kCharacterPick, 0);
    EXPECT_EQ(s.GetMode(), C_Scenario::kCharacterPick);
    // Slots with no candidate are passed on as -1.
    EXPECT_EQ(parts.pickSlots, (std::vector<int32_t>{1, -1, -1}));
    s.Draw();
    EXPECT_EQ(parts.popupDraws, 1);
    // Answers count from one, since 0 means still open: 2 - 1 = 1 becomes the opponent.
    parts.popupResult = 2;
    Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kBoard);
    EXPECT_EQ(world.duelOpponent, 1);
    EXPECT_TRUE(world.TestFlag(1700));

    // Closed without a choice: nothing changes; with the meeting's script waiting, it plays.
    world.duelOpponent = 5;
    s.SetMode(C_Scenario::kCharacterPick, 0);
    parts.popupResult = -1;
    Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kBoard);
    EXPECT_EQ(world.duelOpponent, 5);
    s.SetMode(C_Scenario::kCharacterPick, 0);
    // The answer is still -1, so the screen closes without a choice again; only the waiting script
    // makes this end differ from the one before.
    Queue(867);
    Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kScript);
    EXPECT_TRUE(parts.held);
}

TEST_F(ScenarioTest, DateChoiceBooksTheDate)
{
    C_Scenario& s = Make();
    Step();
    s.SetMode(C_Scenario::kDateChoice, 0);
    // Forced on, so that the stage being let go on the way back to the board can be seen.
    parts.held = true;
    // The choice is packed and raised by one, which keeps it apart from 0, still open. Less one it
    // is 131077: the low 16 bits give 5 and the high part gives 2, stored for 5 as 2 + 1 = 3.
    parts.popupResult = 2 * 65536 + 5 + 1;
    Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kBoard);
    EXPECT_FALSE(parts.held);
    EXPECT_EQ(world.GetAppointment(5, 0), 3);
    s.SetMode(C_Scenario::kDateChoice, 0);
    parts.popupResult = -1;
    Step();
    EXPECT_EQ(s.GetMode(), C_Scenario::kBoard);
    EXPECT_EQ(world.GetAppointment(5, 0), 3);
}

// Ctrl hurries the game's clock through a computer player's turn, on the board and in its scenes,
// but never a mini-game or a screen over the board, where a person may be playing; the state's
// end leaves the clock at its pace.
TEST_F(ScenarioTest, CtrlHurriesAComputersTurnButNotItsMiniGamesOrScreens)
{
    world.party[0].controller = 2;
    C_Scenario& s = Make();
    // Runs through the opening, at most 20 frames; the assertion after it stops the test if the
    // turns were not reached.
    for (int i = 0; i < 20 && s.GetBoardWorld()->GetSequencerState() != C_BoardWorld::kTurns; ++i) Step();
    ASSERT_EQ(s.GetBoardWorld()->GetSequencerState(), C_BoardWorld::kTurns);
    ASSERT_TRUE(s.GetBoardWorld()->IsComputerTurn());
    Step();
    EXPECT_EQ(services.clockSpeed, 1);
    ui.Key(kKeyLeftControl, 0);
    Step();
    EXPECT_EQ(services.clockSpeed, C_BoardWorld::kHurriedSpeed);
    ui.Key(kKeyLeftControl, 1);
    // Either Ctrl key works, and a key just pressed counts like one held. This state stays set for
    // the rest of the test, so each later return to speed 1 comes from the mode and not from the
    // key.
    ui.Key(kKeyRightControl, 3);
    s.SetMode(C_Scenario::kScript, 0);
    Step();
    EXPECT_EQ(services.clockSpeed, C_BoardWorld::kHurriedSpeed);
    for (const int mode : {C_Scenario::kCardRoulette, C_Scenario::kDateChoice}) {
        s.SetMode(mode, 0);
        Step();
        EXPECT_EQ(services.clockSpeed, 1) << mode;
    }
    s.StartMiniGame(6);
    Step();
    EXPECT_EQ(services.clockSpeed, 1);
    s.SetMode(C_Scenario::kBoard, 0);
    Step();
    EXPECT_EQ(services.clockSpeed, C_BoardWorld::kHurriedSpeed);
    // Ended while the clock is hurried, so the 1 below can only come from the state's end.
    scenario.reset();
    EXPECT_EQ(services.clockSpeed, 1);
}

TEST_F(ScenarioTest, QuitKeysOnTheBoardOnly)
{
    C_Scenario& s = Make();
    ui.Key(56, 0);
    ui.Key(16, 3);
    s.HandleInput();
    EXPECT_TRUE(services.requests.empty()); // still in the scripts
    // Leaves the opening's script mode for the board, where the same two keys are accepted.
    Step();
    ui.Key(56, 0);
    ui.Key(16, 3);
    s.HandleInput();
    EXPECT_EQ(services.requests, std::vector<int>{7});
}

TEST_F(ScenarioTest, QuitTakesQPressedWhileLeftAltIsHeld)
{
    C_Scenario& s = Make();
    Step();
    ASSERT_EQ(s.GetMode(), C_Scenario::kBoard);
    // Key states: 0 held, 1 up, 2 released, 3 pressed.
    struct Case
    {
        const char* what;
        int alt, q;
        bool quits;
    } cases[] = {
        {"Q alone", 1, 3, false},
        {"Alt + Q", 0, 3, true},
        {"Alt with Q held on", 0, 0, false},
        {"Alt alone", 0, 1, false},
    };
    for (const Case& c : cases) {
        // Requests and key states are both cleared, so no case sees what the one before it left.
        services.requests.clear();
        ui.ClearInput();
        ui.Key(56, c.alt);
        ui.Key(16, c.q);
        s.HandleInput();
        EXPECT_EQ(services.requests, c.quits ? std::vector<int>{7} : std::vector<int>{}) << c.what;
    }
}

// The engine's parts open the screens the game installed, each with what it is handed; with none
// installed there are no screens.
struct RecordingScreens : C_ScenarioScreens
{
    RecordingScreens() { Install(this); }
    ~RecordingScreens() override { Install(nullptr); }
    std::unique_ptr<C_MainPanel> MakeMainPanelScreen() override
    {
        // The panel's screen is null with or without installed screens, so this entry is the only
        // sign that the call got here.
        made.push_back({"panel", 0});
        return nullptr;
    }
    std::unique_ptr<C_ScenarioPopup> MakeCardRouletteScreen() override { return Popup("card", 0); }
    std::unique_ptr<C_ScenarioPopup> MakeDiscardScreen(int offer) override { return Popup("discard", offer); }
    std::unique_ptr<C_ScenarioPopup> MakeCharacterPickScreen(const int32_t slots[3]) override
    {
        pickSlots = {slots[0], slots[1], slots[2]};
        return Popup("pick", 0);
    }
    std::unique_ptr<C_ScenarioPopup> MakeDateChoiceScreen() override { return Popup("date", 0); }
    std::unique_ptr<C_ScenarioPopup> Popup(const std::string& what, int argument)
    {
        made.push_back({what, argument});
        return std::make_unique<FakePopup>(result, draws);
    }
    std::vector<std::pair<std::string, int>> made;
    std::vector<int32_t> pickSlots;
    int result = 0, draws = 0;
};

TEST(ScenarioScreensTest, TheEnginePartsOpenTheScreensTheGameInstalled)
{
    // A plain TEST without the fixture: no fake parts are installed, and the engine's own parts
    // are the ones under test.
    C_ScenarioParts& parts = C_ScenarioParts::Engine();
    const int32_t slots[3] = {2, -1, 0};
    EXPECT_EQ(parts.MakeMainPanel(), nullptr);
    EXPECT_EQ(parts.MakeCardRoulette(), nullptr);
    EXPECT_EQ(parts.MakeDiscardDialog(1001), nullptr);
    EXPECT_EQ(parts.MakeCharacterPick(slots), nullptr);
    EXPECT_EQ(parts.MakeDateChoice(), nullptr);

    // From here on the same parts object finds screens; it looks them up at each call and does not
    // keep the earlier null.
    RecordingScreens screens;
    EXPECT_EQ(parts.MakeMainPanel(), nullptr);
    EXPECT_NE(parts.MakeCardRoulette(), nullptr);
    EXPECT_NE(parts.MakeDiscardDialog(1001), nullptr);
    EXPECT_NE(parts.MakeCharacterPick(slots), nullptr);
    EXPECT_NE(parts.MakeDateChoice(), nullptr);
    EXPECT_EQ(screens.made, (std::vector<std::pair<std::string, int>>{
                                {"panel", 0}, {"card", 0}, {"discard", 1001}, {"pick", 0}, {"date", 0}}));
    EXPECT_EQ(screens.pickSlots, (std::vector<int32_t>{2, -1, 0}));
}

} // namespace
