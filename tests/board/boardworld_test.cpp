// The board world: its players, stacking, speed settings, messages, the card on display, the save
// record, and the draw order of a frame.
#include "BoardFixture.h"

#include "board/BoardPawn.h"

#include "Ui/ScenarioDig.h"

namespace {

class BoardWorldTest : public BoardTest
{
protected:
    // The first call builds the board, and so does the first one after a test has deleted it.
    // Tests that need a map on disk therefore write it before they call this.
    C_BoardWorld& Board() { return *C_BoardWorld::GetInstance(); }
    // Player 1 gets controller value 2 and the others 0, which makes them humans. Each player's
    // colour is its slot number and the kind is 0, so the expected sprite names follow from the
    // slot.
    void SetUpPlayers(int n)
    {
        Board().CreatePlayers(n);
        const int parts[5] = {3, 1, 1, 1, 1};
        for (int i = 0; i < n; ++i) Board().SetupPlayer(i, i == 1 ? 2 : 0, i, 0, parts, 9);
    }
    // Counts the draws that contain `what` anywhere, each at most once. A bare name counts every
    // use of a sprite, while a name with frame and position pins down one draw.
    int CountDraws(const std::string& what)
    {
        int n = 0;
        for (const std::string& d : ui.draws) n += d.find(what) != std::string::npos;
        return n;
    }
};

// Checks what construction alone does: the link in the world, the music and the sounds are there
// before any map is loaded or player created.
TEST_F(BoardWorldTest, BuildsWithItsSoundsAndBecomesTheBoardLink)
{
    C_BoardWorld& board = Board();
    EXPECT_EQ(world.p_BoardLink, &board);
    EXPECT_EQ(services.loaded, std::vector<std::string>{"1011.mp3"});
    // The step egg's sound, then the board's 33.
    ASSERT_EQ(services.sounds.size(), 34u);
    EXPECT_EQ(services.sounds.front(), "8009.wav");
    // The egg's sound holds index 0, so 7001 sits at index 1 and 7030 at index 30.
    EXPECT_EQ(services.sounds[1], "7001.wav");
    EXPECT_EQ(services.sounds[30], "7030.wav");
    EXPECT_EQ(services.sounds.back(), "8007.wav");
    EXPECT_EQ(board.GetPlacePoint(0).row, 46);
    EXPECT_EQ(board.GetPlacePoint(12).column, 29);
    // Deleting the board must clear both the world's link and the singleton pointer. The fixture's
    // destructor deletes whatever PeekInstance returns, so a stale pointer would be freed twice.
    delete &board;
    EXPECT_EQ(world.p_BoardLink, nullptr);
    EXPECT_EQ(C_BoardWorld::PeekInstance(), nullptr);
}

// Slots are numbered from 1 in player order within a shared cell, and 0 means that a pawn stands
// alone. The slots change when RegroupPawns runs, so the test calls it after placing the pawns.
TEST_F(BoardWorldTest, PlayersStartTogetherAndStack)
{
    C_BoardWorld& board = Board();
    SetUpPlayers(4);
    ASSERT_EQ(board.GetPlayerCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(board.GetPawn(i)->GetCell().x, 62);
        EXPECT_EQ(board.GetPawn(i)->GetCell().y, 27);
    }
    EXPECT_EQ(board.GetPawn(0)->GetPixelPosition().x, 2686);
    EXPECT_EQ(board.GetPawn(0)->GetPixelPosition().y, 1472);
    board.RegroupPawns();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(board.GetPawn(i)->GetStackSlot(), uint32_t(i + 1));

    // Two that share a cell, two alone.
    SetUpPlayers(4);
    board.GetPawn(1)->PlaceOnCell(63, 27);
    board.GetPawn(3)->PlaceOnCell(64, 28);
    board.RegroupPawns();
    EXPECT_EQ(board.GetPawn(0)->GetStackSlot(), 1u);
    EXPECT_EQ(board.GetPawn(2)->GetStackSlot(), 2u);
    EXPECT_EQ(board.GetPawn(1)->GetStackSlot(), 0u);
    EXPECT_EQ(board.GetPawn(3)->GetStackSlot(), 0u);
}

// Pawns are updated directly, without the board's own frame, so the offsets come from the pawns'
// updates alone.
TEST_F(BoardWorldTest, StackedPawnsSlideApartAPixelAFrame)
{
    C_BoardWorld& board = Board();
    SetUpPlayers(3);
    board.RegroupPawns();
    for (int frame = 0; frame < 40; ++frame) {
        ui.gameSeconds += 1.0 / 50.0;
        for (int i = 0; i < 3; ++i) board.GetPawn(i)->Update();
        // Frame 9 is the tenth update, so one pixel a frame gives -10. The 40 frames run past the
        // 30 needed, which shows that the offset stops at its target.
        if (frame == 9) {
            EXPECT_EQ(board.GetPawn(0)->GetStackOffset().x, -10);
        }
    }
    EXPECT_EQ(board.GetPawn(0)->GetStackOffset().x, -30);
    EXPECT_EQ(board.GetPawn(1)->GetStackOffset().x, 30);
    EXPECT_EQ(board.GetPawn(2)->GetStackOffset().y, -15);
    // Standing, the figure is drawn at its offset; walking, without it.
    C_BoardPawn& pawn = *board.GetPawn(0);
    // The standing x is 2686 - 30 = 2656. In state 4 the figure returns to 2686 although its stack
    // offset has not been reset.
    ui.draws.clear();
    pawn.Draw({0, 0});
    EXPECT_NE(ui.draws[0].find(" 2656,1472 "), std::string::npos) << ui.draws[0];
    pawn.SetAnimationState(4);
    ui.draws.clear();
    pawn.Draw({0, 0});
    EXPECT_NE(ui.draws[0].find(" 2686,1472 "), std::string::npos) << ui.draws[0];
}

// The body sprite depends on colour and kind together, the hair on the first part and the kind.
// Part 4 gives hair 4 for kind 0 and hair 14 for kind 1.
TEST_F(BoardWorldTest, FiguresByColourKindAndController)
{
    C_BoardWorld& board = Board();
    board.CreatePlayers(4);
    const int parts[5] = {4, 1, 1, 1, 1};
    struct Case
    {
        int colour, kind, body, hair;
    } cases[] = {{0, 0, 3, 4}, {1, 0, 4, 4}, {2, 1, 6, 14}, {3, 1, 5, 14}};
    for (int i = 0; i < 4; ++i) {
        ui.draws.clear();
        board.SetupPlayer(i, i == 2 ? 3 : 0, cases[i].colour, cases[i].kind, parts, 9);
        C_BoardPawn& pawn = *board.GetPawn(i);
        // GetColour is the body number modulo 4, not the colour passed in: colour 0 has body 3 and
        // reads 3, colour 1 has body 4 and reads 0.
        EXPECT_EQ(pawn.GetColour(), cases[i].body % 4);
        pawn.Draw({0, 0});
        // A figure is two draws, the body first and the hair over it.
        ASSERT_EQ(ui.draws.size(), 2u);
        EXPECT_EQ(ui.draws[0].rfind("template " + C_BoardPawn::SpriteKey("SD_", cases[i].body), 0), 0u)
            << ui.draws[0];
        EXPECT_EQ(ui.draws[1].rfind("template " + C_BoardPawn::SpriteKey("SH_", cases[i].hair), 0), 0u)
            << ui.draws[1];
    }
    // Player 2 was set up with controller value 3, which makes it a computer and is also its
    // profile number. A human reads profile 0.
    EXPECT_TRUE(board.GetPawn(2)->IsComputer());
    EXPECT_EQ(board.GetPawn(2)->GetAiProfile(), 3);
    EXPECT_EQ(board.GetPawn(0)->GetAiProfile(), 0);
    EXPECT_EQ(C_BoardPawn::SpriteKey("SD_", 12), "SD_012.txt");
}

TEST_F(BoardWorldTest, SpeedSettingsAndTheWalkFactor)
{
    C_BoardWorld& board = Board();
    const float factors[10] = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
    for (int s = 1; s <= 10; ++s) {
        board.SetSpeedSetting(s);
        EXPECT_EQ(world.walkFactor, factors[s - 1]) << s;
    }
    // Settings outside 1 to 10 leave the walk factor at the last valid one, here 1.5 from setting
    // 10. The setting itself still reads back as the 0 that was passed.
    board.SetSpeedSetting(11);
    board.SetSpeedSetting(0);
    EXPECT_EQ(world.walkFactor, 1.5f);
    EXPECT_EQ(board.GetSpeedSetting(), 0);
    // A factor of 0 or less would never let a pawn arrive.
    board.SetWalkSpeedFactor(0.0f);
    board.SetWalkSpeedFactor(-0.5f);
    EXPECT_EQ(world.walkFactor, 1.5f);
    board.SetWalkSpeedFactor(2.5f);
    EXPECT_EQ(world.walkFactor, 2.5f);
}

TEST_F(BoardWorldTest, PendingMessageShowsOnceAndEmpties)
{
    C_BoardWorld& board = Board();
    // With no message composed, neither the box nor the panel may react.
    board.ShowPendingMessage();
    EXPECT_EQ(board.GetDialogueBox()->GetState(), C_ScenarioDig::kClosed);
    EXPECT_TRUE(panel.slides.empty());

    world.composedMessage = "hello";
    board.ShowPendingMessage();
    EXPECT_NE(board.GetDialogueBox()->GetState(), C_ScenarioDig::kClosed);
    EXPECT_TRUE(world.composedMessage.empty());
    // One slide with the value false shows that the panel was told once, by the message that
    // opened the box.
    EXPECT_EQ(panel.slides, std::vector<bool>{false});
    // While the box is open a new message is dropped, but emptied all the same.
    world.composedMessage = "second";
    board.ShowPendingMessage();
    EXPECT_TRUE(world.composedMessage.empty());
}

TEST_F(BoardWorldTest, RestTurnsAndRandomWarps)
{
    C_BoardWorld& board = Board();
    SetUpPlayers(2);
    board.SetPlayerRestTurns(1, 2);
    EXPECT_EQ(board.GetPlayerRestTurns(1), 2);
    // The reset moves the pawn from the common start to (60, 40), the cell expected for player 1.
    board.ResetPlayerPosition(1);
    EXPECT_EQ(board.GetPawn(1)->GetCell().x, 60);
    EXPECT_EQ(board.GetPawn(1)->GetCell().y, 40);
    // No stop cells on an empty map: nobody moves.
    board.LoadMap();
    board.WarpPlayerToRandomCell(0);
    EXPECT_EQ(board.GetPawn(0)->GetCell().x, 62);
    // A slot without a pawn reads as 0 rest turns, so callers need not check the player count
    // first.
    EXPECT_EQ(board.GetPlayerRestTurns(7), 0);
}

TEST_F(BoardWorldTest, WarpGoesToAStopCell)
{
    std::vector<qvtools::MapCell> cells = GrassCells();
    // Row 10, column 5 is index 10 * 60 + 5 = 605. As the map's one typed cell it leaves the
    // random choice a single outcome. It is not marked walkable, so the type alone makes it a
    // target.
    cells[10 * 60 + 5].type = 3;
    WriteMap(cells);
    C_BoardWorld& board = Board();
    SetUpPlayers(2);
    board.LoadMap();
    board.WarpPlayerToRandomCell(1);
    EXPECT_EQ(board.GetPawn(1)->GetCell().x, 10);
    EXPECT_EQ(board.GetPawn(1)->GetCell().y, 5);
}

TEST_F(BoardWorldTest, CardOnDisplayWithAndWithoutAShieldsPicture)
{
    C_BoardWorld& board = Board();
    board.Start(1);
    EXPECT_TRUE(board.UseItemCard(1004, 0, -1, 0));
    EXPECT_EQ(ui.sounds.back(), "7004.wav");
    EXPECT_EQ(board.GetPendingAction(), 1);
    ui.draws.clear();
    board.Draw();
    // The picture's number is the item id less 1000: item 1004 draws CARD_0004, and the follow-up
    // 1024 below draws CARD_0024.
    EXPECT_EQ(CountDraws("template CARD_0004.txt 0 300,180"), 1);
    // The card is still pending after 1 s and gone after 2 s. Pending action 1 stands for the used
    // card, 2 for the picture that follows it, 0 for nothing on display.
    Frame(board, 1.0);
    EXPECT_EQ(board.GetPendingAction(), 1);
    Frame(board, 1.0);
    EXPECT_EQ(board.GetPendingAction(), 0);

    // A shield's picture follows the used card for another 2 s.
    board.UseItemCard(1019, 0, 1, 0);
    board.SetFollowUpCard(1024);
    Frame(board, 0.5); // the display's first frame
    Frame(board, 2.0);
    EXPECT_EQ(board.GetPendingAction(), 2);
    ui.draws.clear();
    board.Draw();
    EXPECT_EQ(CountDraws("template CARD_0024.txt"), 1);
    Frame(board, 1.0); // its first frame
    // At 1.5 s the second picture still holds; the next half second makes it 2 s, which ends the
    // display and sets the card id back to 0.
    Frame(board, 0.5);
    EXPECT_EQ(board.GetPendingAction(), 2);
    Frame(board, 0.5);
    EXPECT_EQ(board.GetPendingAction(), 0);
    EXPECT_EQ(board.GetCardId(), 0);
}

TEST_F(BoardWorldTest, SaveRecordRoundTrip)
{
    C_BoardWorld& board = Board();
    // The party must have as many members as the record has players, or the restore further down
    // would be refused.
    world.party.resize(3);
    SetUpPlayers(3);
    board.GetPawn(2)->PlaceOnCell(70, 12);
    board.GetPawn(2)->RestoreRestTurns(2);
    board.GetPawn(1)->SetNoItemTurns(3);
    board.GetPawn(0)->SetFixedRollTurns(1, 3);
    board.SetDestination(46, 31);
    board.SetLastRoulettePlace(4);
    const std::vector<int32_t> record = board.BuildSaveRecord();
    // Six words of head come first: word count, players, current player, destination row and
    // column, last roulette place. Then each pawn has five: row, column, no-item turns, rest turns
    // and the fixed-roll word. Three pawns make 6 + 3 * 5 = 21.
    EXPECT_EQ(record,
              (std::vector<int32_t>{21, 3, 0, 46, 31, 4, 62, 27, 0, 0, 3, 62, 27, 3, 0, 0, 70, 12, 0, 2, 0}));

    // A fresh board holds nothing of the old one, so what matches afterwards came from the record.
    // Both cells the pawns stand on have to be walkable, because a record with a pawn elsewhere is
    // refused.
    delete &board;
    WriteMap(GrassWithRoad({{62, 27}, {70, 12}}));
    C_BoardWorld& restored = Board();
    restored.RestoreFromSave(record);
    EXPECT_EQ(restored.BuildSaveRecord(), record);
    EXPECT_TRUE(restored.IsActive());
    EXPECT_EQ(restored.GetSequencerState(), C_BoardWorld::kTurns);
    EXPECT_EQ(restored.GetTurnStep(), 1);
    EXPECT_EQ(world.boardStarted, 1);
    // Pawns 0 and 1 share (62, 27), so slot 1 shows that restoring also regroups the pawns.
    EXPECT_EQ(restored.GetPawn(0)->GetStackSlot(), 1u);
    EXPECT_EQ(services.played.back(), "1011.mp3");
}

// Starts from one valid record of 6 + 2 * 5 = 16 words and spoils it one way at a time, so that
// each refusal can be traced to a single rule.
TEST_F(BoardWorldTest, RecordsThatDoNotFitThePartyAreRefused)
{
    world.party.resize(2);
    world.currentSlot = 1;
    WriteMap(GrassWithRoad({{62, 27}, {60, 40}}));
    C_BoardWorld& board = Board();
    const std::vector<int32_t> good{16, 2, 1, 46, 31, 12, 62, 27, 0, 0, 0, 60, 40, 0, 1, 0};
    EXPECT_EQ(board.CheckSaveRecord(good), "");
    // Returns a changed copy; `good` stays intact for the next case.
    auto with = [&](size_t at, int32_t v) {
        auto r = good;
        r[at] = v;
        return r;
    };
    const std::vector<std::vector<int32_t>> bad = {
        {},
        with(0, 15),  // word count
        with(1, 3),   // more players than the party
        with(2, 2),   // current player
        with(3, 120), // destination row
        with(4, -1),  // destination column
        with(6, -5),  // a pawn's row
        with(12, 60), // a pawn's column
        with(13, -1), // a counter
        std::vector<int32_t>(good.begin(), good.end() - 1),
        with(2, 0),  // the current player is not the current slot
        with(7, 28), // a pawn on a cell no one walks
    };
    for (size_t i = 0; i < bad.size(); ++i) EXPECT_NE(board.CheckSaveRecord(bad[i]), "") << i;
    // The same record is refused once the party has grown to three, so validity depends on the
    // world as well as on the words.
    world.party.resize(3);
    EXPECT_NE(board.CheckSaveRecord(good), "");
    world.party.resize(2);

    SetUpPlayers(2);
    // A refused restore must leave the board as it was: not active, and still with its two
    // players.
    board.RestoreFromSave(with(1, 4));
    EXPECT_FALSE(board.IsActive());
    EXPECT_EQ(board.GetPlayerCount(), 2);
}

TEST_F(BoardWorldTest, StepCounterDigits)
{
    C_BoardWorld& board = Board();
    SetUpPlayers(1);
    board.Start(1);
    C_BoardPawn& pawn = *board.GetPawn(0);
    pawn.ShowStepCounter(true);
    // Steps left: one digit in the middle, two beside it from 10 on; a count past two places shows
    // its last two.
    struct Case
    {
        uint32_t rolled, walked;
        // Each entry is the digit's frame followed by its position. A single digit sits at x 366,
        // a pair has its tens at 334 and its units at 400. Rolled 16 with 2 walked leaves 14,
        // drawn as 1 and 4.
        std::vector<std::string> digits;
    } cases[] = {
        {7, 0, {"7 366,95"}},
        {9, 0, {"9 366,95"}},
        {10, 0, {"1 334,95", "0 400,95"}},
        {11, 0, {"1 334,95", "1 400,95"}},
        {16, 2, {"1 334,95", "4 400,95"}},
        {99, 0, {"9 334,95", "9 400,95"}},
        {100, 0, {"0 334,95", "0 400,95"}},
    };
    for (const Case& c : cases) {
        pawn.SetSteps(c.rolled, c.walked);
        ui.draws.clear();
        board.Draw();
        EXPECT_EQ(CountDraws("template SD_STEP.txt 0 260,100"), 1);
        // The total is checked as well as each digit, so a leftover third digit would fail.
        EXPECT_EQ(CountDraws("template SD_STEPNUM.txt"), static_cast<int>(c.digits.size())) << c.rolled;
        for (const std::string& d : c.digits)
            EXPECT_EQ(CountDraws("template SD_STEPNUM.txt " + d), 1) << c.rolled << ": " << d;
    }
}

// Each appointment shows its partner's head of the current member's kind; a damaged one (a
// value no partner has, the int range's end among them) shows none.
TEST_F(BoardWorldTest, AppointmentHeadsByKindAndNoneForADamagedOne)
{
    C_BoardWorld& board = Board();
    SetUpPlayers(1);
    board.Start(1);
    // Kind 1 uses heads numbered 6 above the partner: partner 2 shows LVHEAD_0008 and partner 5
    // shows LVHEAD_0011.
    world.FindCharacter(2001)->kind = 1;
    const struct
    {
        int partner;
        int heads;
    } cases[] = {{2, 1}, {5, 1}, {6, 0}, {-2, 0}, {INT32_MAX, 0}, {INT32_MIN, 0}};
    // Partner 6 is the first value past the valid ones. INT32_MAX would overflow if the 6 were
    // added before the range check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.partner);
        board.SetAppointmentIcon(4, c.partner);
        ui.draws.clear();
        board.Draw();
        EXPECT_EQ(CountDraws("template LVHEAD_"), c.heads);
        if (c.heads == 0) continue;
        char head[40];
        std::snprintf(head, sizeof head, "template LVHEAD_%04d.txt", c.partner + 6);
        EXPECT_EQ(CountDraws(head), 1);
    }
}

TEST_F(BoardWorldTest, DrawOrderOfAFrame)
{
    std::vector<qvtools::MapCell> cells = GrassCells();
    // Puts key 2, the upper layer's U.txt, on the cell where the pawns stand, so that layer and
    // pawns meet in one place.
    cells[62 * 60 + 27].keys[2] = 2;
    WriteMap(cells);
    C_BoardWorld& board = Board();
    SetUpPlayers(3);
    board.Start(1);
    board.RegroupPawns();
    // Places the pawns' pixel position (2686, 1472) at (336, 197) in the view, which brings them
    // on screen.
    board.SetView({2686 - 336, 1472 - 197});
    board.SetAppointmentIcon(4, 2);
    C_YesNoBoard::GetInstance()->Show(true);
    board.SetConfirmTextId(72);
    ui.draws.clear();
    board.Draw();
    std::vector<std::string> order;
    for (const std::string& d : ui.draws) {
        // "template " is nine characters long, so the search from 9 finds the space after the
        // sprite's name. Runs of the same sprite collapse into one entry, and the order of layers
        // remains.
        const std::string key = d.substr(0, d.find(' ', 9));
        if (order.empty() || order.back() != key) order.push_back(key);
    }
    // Ground first, then the upper layer with the pawns on it (back to front by stacking slot:
    // 3, 1, 2), the sign and heads, the fade, the question board and its text.
    const auto at = [&](const std::string& key) {
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i] == key) return static_cast<int>(i);
        // A missing sprite gives -1. In the chain below each sprite after the ground stands once
        // on the right of a comparison, so its absence fails there instead of passing unnoticed.
        return -1;
    };
    EXPECT_EQ(order.front(), "template G.txt");
    EXPECT_LT(at("template G.txt"), at("template U.txt"));
    EXPECT_LT(at("template U.txt"), at("template SD_002.txt"));      // slot 3: player 2, colour 2
    EXPECT_LT(at("template SD_002.txt"), at("template SD_003.txt")); // slot 1: player 0
    EXPECT_LT(at("template SD_003.txt"), at("template SYSPOS.txt"));
    EXPECT_LT(at("template SYSPOS.txt"), at("template LVHEAD_0002.txt"));
    EXPECT_LT(at("template LVHEAD_0002.txt"), at("template SD_YNBOARD.txt"));
    // Something must still be drawn after the question board, which leaves room for its text on
    // top.
    EXPECT_LT(at("template SD_YNBOARD.txt"), static_cast<int>(order.size()) - 1);
    EXPECT_EQ(CountDraws("textbox "), 1);
    EXPECT_EQ(CountDraws(" 285,390 235x65 h16"), 1); // the board's corner (250, 325) + (35, 65)
    // The ground of 28 rows of 13 cells around the view, all on the map here.
    EXPECT_EQ(CountDraws("template G.txt"), 28 * 13);
}

} // namespace
