// The item cards on the board: each card's effect on the user or its target, the shields that
// block them, the refused damage cards, the messages they compose and the pictures they show.
#include "PawnFixture.h"

#include "engine/Random.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// These tests play item cards on a four-player board and check what each one does to the pawns,
// the inventories, the composed message, the sounds and the drawn pictures. SetUp fills the world
// with items and texts under short names, then Board() writes a map and builds the board that the
// test uses. Most tests call UseItemCard on the board directly, which takes the user as an
// argument. Those about keeping or spending a card go through the world's UseItem. The board is a
// single shared instance while the world outlives it, so tests that loop delete the board and
// clear what would carry over.
class CardsTest : public PawnTest
{
protected:
    // Four players on (62, 27) of a map whose only stop is (70, 30); every player at full HP and
    // named N0 to N3.
    void SetUp() override
    {
        // Texts and items get names made of their own numbers, so an expected message can be read
        // piece by piece: "N0T77C1017" is player 0's name, text 77 and the name of item 1017.
        AddTexts({77, 118, 122, 123, 125, 126, 128, 130, 131});
        for (int id = 1002; id <= 1030; ++id)
            std::snprintf(AddTestItem(world, id, 1, 100).name, sizeof(C_Item::name), "C%d", id);
        std::snprintf(world.FindItem(1001)->name, sizeof(C_Item::name), "C1001");
    }
    // Started and on player 0's turn when `running`.
    C_BoardWorld& Board(bool withStop = true, bool running = false)
    {
        // The map has to be written before the board is created and loads it. Without the stop,
        // the map is bare grass and a warp has no destination.
        auto cells = GrassCells();
        if (withStop) LayRoad(cells, 70, 30, 0, 1);
        WriteMap(cells);
        for (int i = 0; i < 4; ++i) {
            C_Character* c = world.GetPartyMember(i);
            c->SetNameParts("", ("N" + std::to_string(i)).c_str());
            c->stats[6] = 30;
        }
        // The running board is needed where frames pass or where UseItem must find a current
        // player. The other tests only need the map and the pawns.
        if (running) return RunningBoard(4);
        C_BoardWorld& board = *C_BoardWorld::GetInstance();
        board.LoadMap();
        board.CreatePlayers(4);
        return board;
    }
    // Cell indices count 60 to a column, so the stop at (70, 30) is 70 * 60 + 30 = 4230, and the
    // start at (62, 27) is 3747.
    bool OnStop(int i) { return board->GetPawn(i)->GetCellIndex() == 70 * 60 + 30; }
    // Not owned. It dangles once the instance is deleted, so it must be set again after each new
    // board.
    C_BoardWorld* board = nullptr;
};

TEST_F(CardsTest, EveryCardsBoardEffect)
{
    struct Case
    {
        // `target` is -1 for a card that is not aimed. `value` matters to 1007, whose fixed roll
        // is the number passed in, 9 in its case.
        int card, user, target, value;
        std::vector<std::pair<int, int>> holders; // (slot, shield card) carried before the use
        // The expected result of UseItemCard. It is false when a shield blocks even one player, as
        // for 1013, although the others still move.
        bool takesEffect;
        std::function<void()> check;
        std::string message;
    };
    // Looks the pawn up when a check runs, not when the table is built, because `board` is still
    // null here and changes with each case.
    auto pawn = [this](int i) { return board->GetPawn(i); };
    const std::vector<Case> cases = {
        {1001, 0, -1, 0, {}, true, [&]() { EXPECT_EQ(pawn(0)->GetFixedRoll(), 1u); }, ""},
        {1004, 1, -1, 0, {}, true, [&]() { EXPECT_EQ(pawn(1)->GetFixedRoll(), 4u); }, ""},
        {1006, 0, -1, 0, {}, true, [&]() { EXPECT_EQ(pawn(0)->GetFixedRoll(), 6u); }, ""},
        {1007, 0, -1, 9, {}, true, [&]() { EXPECT_EQ(pawn(0)->GetFixedRoll(), 9u); }, ""},
        {1008, 0, -1, 0, {}, true, [&]() { EXPECT_EQ(pawn(0)->GetDiceCount(), 2u); }, ""},
        {1010, 2, -1, 0, {}, true, [&]() { EXPECT_EQ(pawn(2)->GetDiceCount(), 4u); }, ""},
        {1011,
         3,
         -1,
         0,
         {},
         true,
         [&]() {
             EXPECT_TRUE(OnStop(3));
             EXPECT_FALSE(OnStop(0));
         },
         ""},
        {1013,
         1,
         -1,
         0,
         {{2, 1025}, {1, 1025}},
         false,
         [&]() {
             // Card 1013 moves the user as well as the others. Player 2 stays where it was and
             // pays with its shield, and the message names the players in slot order.
             EXPECT_TRUE(OnStop(0) && OnStop(1) && OnStop(3));
             EXPECT_FALSE(OnStop(2));
             EXPECT_FALSE(world.HasItem(1025, 2));
             EXPECT_TRUE(world.HasItem(1025, 1)); // the user's own shield is not used
         },
         "N0T118~l;N1T118~l;N2T131~l;N3T118~l;"},
        {1014, 0, -1, 0, {{3, 1025}}, false, [&]() { EXPECT_FALSE(world.HasItem(1025, 3)); }, ""},
        {1015, 0, -1, 0, {}, true, nullptr, ""},
        {1017, 0, 1, 0, {}, true, nullptr, "N0T77C1017~l;N1T122"},
        {1018,
         0,
         1,
         0,
         {{1, 1024}},
         false,
         [&]() { EXPECT_FALSE(world.HasItem(1024, 1)); },
         "N0T77C1018~l;N1T130"},
        {1019, 0, 2, 0, {}, true, [&]() { EXPECT_EQ(pawn(2)->GetRestTurns(), 1u); }, "N0T77C1019~l;N2T125"},
        {1019,
         0,
         2,
         0,
         {{2, 1024}},
         false,
         [&]() {
             // Shield 1024 answers cards aimed at one player, as 1025 does for 1013 and 1014. It
             // is spent and the rest turn is not given.
             EXPECT_EQ(pawn(2)->GetRestTurns(), 0u);
             EXPECT_FALSE(world.HasItem(1024, 2));
         },
         "N0T77C1019~l;N2T130"},
        {1020,
         0,
         3,
         0,
         {},
         true,
         [&]() {
             EXPECT_EQ(pawn(3)->GetFixedRollTurns(), 3u);
             EXPECT_EQ(pawn(3)->GetFixedRollValue(), 1u);
         },
         "N0T77C1020~l;N3T126"},
        {1021, 0, 1, 0, {{1, 1024}}, false, nullptr, ""},
        {1022, 0, 1, 0, {}, true, [&]() { EXPECT_EQ(pawn(1)->GetNoItemTurns(), 3u); }, "N0T77C1022~l;N1T128"},
        {1023, 0, 1, 0, {}, true, nullptr, ""},
        // A card aimed at nobody in the party does nothing to anyone and is refused, so that its
        // item effect does not fall on the user.
        {1022, 0, 7, 0, {}, false, [&]() { EXPECT_EQ(pawn(0)->GetNoItemTurns(), 0u); }, ""},
        {1017, 0, -1, 0, {}, false, nullptr, ""},
    };
    // The cards without a board effect change nothing.
    std::vector<Case> all = cases;
    // These cards are aimed at player 1 to show that even then no message or move comes of it.
    // 1026 has a test of its own below.
    for (int card : {1012, 1016, 1024, 1025, 1027, 1028, 1029, 1030})
        all.push_back({card, 0, 1, 0, {}, true, nullptr, ""});

    for (const Case& c : all) {
        C_BoardWorld& b = Board();
        board = &b;
        // The shields go in after the board is built and before the card is played, so that they
        // are already carried when it looks for them.
        for (const auto& [slot, shield] : c.holders) world.GetPartyMember(slot)->AddItem(world, shield);
        world.composedMessage.clear();
        ui.sounds.clear();
        EXPECT_EQ(b.UseItemCard(c.card, c.user, c.target, c.value), c.takesEffect) << c.card;
        EXPECT_EQ(world.composedMessage, c.message) << c.card;
        if (c.check) c.check();
        // Apart from the two warps, no card may move a pawn, so nobody may stand on the stop.
        if (c.card != 1011 && c.card != 1013) {
            for (int i = 0; i < 4; ++i) EXPECT_FALSE(OnStop(i)) << c.card;
        }
        // One sound for each use, even a refused or blocked one: card 1017 plays 7017.wav.
        EXPECT_EQ(ui.sounds, std::vector<std::string>{std::to_string(c.card + 6000) + ".wav"});
        EXPECT_EQ(b.GetPendingAction(), 1);
        delete C_BoardWorld::PeekInstance();
        // The world keeps its inventories when the board goes. Player 1 still carries 1025 after
        // the 1013 case, and it would otherwise be there for the 1014 case.
        for (int i = 0; i < 4; ++i)
            for (auto& page : world.GetPartyMember(i)->inventory)
                for (auto& slot : page) slot = 0;
    }
}

TEST_F(CardsTest, RefusedAndBlockedCardsAndTheirPictures)
{
    C_BoardWorld& b = Board(true, true);
    // A target at 1 % HP refuses the damage card: no second picture follows.
    world.GetPartyMember(1)->stats[6] = 0;
    EXPECT_FALSE(b.UseItemCard(1017, 0, 1, 0));
    EXPECT_EQ(b.GetFollowUpCard(), 10);
    // Cleared so that the search below sees a single Draw and not pictures from earlier frames.
    ui.draws.clear();
    b.Draw();
    EXPECT_NE(std::find(ui.draws.begin(), ui.draws.end(), "template CARD_0017.txt 0 300,180 1x1 FFFFFFFF"),
              ui.draws.end());
    ASSERT_TRUE(FramesUntil(
        b, [&] { return b.GetPendingAction() == 0; }, 400));
    EXPECT_GT(ui.gameSeconds, 1.95);

    // A blocked card shows the shield for another 2 s.
    world.GetPartyMember(2)->AddItem(world, 1024);
    // The clock runs on from the first card, so the second is timed from here.
    const double start = ui.gameSeconds;
    EXPECT_FALSE(b.UseItemCard(1019, 0, 2, 0));
    // The pending action goes from 1, the card's picture, to 2, the shield's, and then to 0. Two
    // pictures of 2 s make 4 s, checked with 0.05 s of slack.
    ASSERT_TRUE(FramesUntil(
        b, [&] { return b.GetPendingAction() == 2; }, 400));
    ui.draws.clear();
    b.Draw();
    EXPECT_NE(std::find(ui.draws.begin(), ui.draws.end(), "template CARD_0024.txt 0 300,180 1x1 FFFFFFFF"),
              ui.draws.end());
    ASSERT_TRUE(FramesUntil(
        b, [&] { return b.GetPendingAction() == 0; }, 400));
    EXPECT_GT(ui.gameSeconds - start, 3.95);
}

TEST_F(CardsTest, AnAimedCardWithoutATargetIsKeptAndHarmsNobody)
{
    board = &Board(true, true);
    C_Character& user = *world.GetPartyMember(0);
    for (int card = 1017; card <= 1023; ++card) {
        SCOPED_TRACE(card);
        user.AddItem(world, card);
        // HP and money are set afresh for each card, so any change seen below comes from that
        // card.
        user.stats[6] = 30;
        user.stats[7] = 500;
        // -1 is nobody, 4 is the first slot past a party of four and 9 lies well beyond it. A
        // result of 0 means the card was not used, so one copy serves all three tries.
        for (int target : {-1, 4, 9}) EXPECT_EQ(world.UseItem(card, target, -1, 0), 0);
        EXPECT_TRUE(world.HasItem(card, 0));
        EXPECT_EQ(user.stats[6], 30);
        EXPECT_EQ(user.stats[7], 500);
        EXPECT_EQ(board->GetPawn(0)->GetRestTurns(), 0u);
        EXPECT_EQ(board->GetPendingAction(), 0); // no picture either
        user.RemoveItem(world, card);
    }
    // Aimed at a player, the same card takes its effect and is used up.
    user.AddItem(world, 1017);
    // UseItem is not told who plays the card: it is player 0, whose turn it is.
    EXPECT_EQ(world.UseItem(1017, 1, -1, 0), 1);
    EXPECT_FALSE(world.HasItem(1017, 0));
    EXPECT_LT(world.GetPartyMember(1)->stats[6], 30);
}

TEST_F(CardsTest, TheShuffleCardLeavesTheGameWhenPlayed)
{
    // Every seed deals the pooled cards differently; the played 1015 is never among them.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        board = &Board(true, true);
        // Cards dealt for the previous seed are still in the inventories and would join the pool,
        // upsetting the count of four.
        for (int i = 0; i < 4; ++i)
            for (auto& page : world.GetPartyMember(i)->inventory)
                for (auto& slot : page) slot = 0;
        world.GetPartyMember(0)->AddItem(world, 1015);
        world.GetPartyMember(0)->AddItem(world, 1001);
        world.GetPartyMember(1)->AddItem(world, 1002);
        world.GetPartyMember(2)->AddItem(world, 1003);
        world.GetPartyMember(3)->AddItem(world, 1004);
        // Seeded after the setup, so that random numbers drawn while building the board cannot
        // shift the deal.
        plat::Srand(seed);
        EXPECT_EQ(world.UseItem(1015, -1, -1, 0), 1);
        int dealt = 0;
        for (int i = 0; i < 4; ++i) {
            const C_Character& c = *world.GetPartyMember(i);
            EXPECT_EQ(c.CountItem(world, 1015), 0) << "player " << i;
            // Summed over all players, since any of them may receive any card. A lost or doubled
            // card would change the total.
            for (int card = 1001; card <= 1004; ++card) dealt += c.CountItem(world, card);
        }
        EXPECT_EQ(dealt, 4); // four cards for four players: one each
        delete C_BoardWorld::PeekInstance();
    }
}

TEST_F(CardsTest, DamageCardsAreRefusedAtOnePercentHpAndTakenAboveIt)
{
    const struct
    {
        // 1 and 2 HP of 100 lie on either side of the limit: 1 % is refused, 2 % is accepted.
        int card, hp;
        bool takesEffect;
    } cases[] = {{1017, 1, false}, {1017, 2, true}, {1018, 1, false}, {1018, 2, true}};
    for (const auto& c : cases) {
        C_BoardWorld& b = Board();
        C_Character& target = *world.GetPartyMember(1);
        // Set after Board(), which gives every player 30 HP.
        target.stats[0] = 70; // max HP 100: HP is the percentage
        target.stats[6] = c.hp;
        EXPECT_EQ(b.UseItemCard(c.card, 0, 1, 0), c.takesEffect) << c.card << " at " << c.hp << " HP";
        EXPECT_EQ(b.GetFollowUpCard(), c.takesEffect ? 0 : 10);
        delete C_BoardWorld::PeekInstance();
    }
}

TEST_F(CardsTest, WarpsOnAMapWithoutStopsMoveNobody)
{
    C_BoardWorld& b = Board(false);
    // The warp still counts as having taken effect when there is no stop to go to. For 1013 only
    // the positions are checked.
    EXPECT_TRUE(b.UseItemCard(1011, 0, -1, 0));
    b.UseItemCard(1013, 0, -1, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.GetPawn(i)->GetCellIndex(), 62 * 60 + 27);
}

TEST_F(CardsTest, TheDateCardShowsTheBookedDateToAHuman)
{
    C_BoardWorld& b = RunningBoard(1);
    // Stands in for the text of a booked date. The card must hand it to the dialogue box and leave
    // the buffer empty.
    world.composedMessage = "booked";
    b.UseItemCard(1026, 0, -1, 0);
    EXPECT_TRUE(world.composedMessage.empty());
    EXPECT_TRUE(Shows(b, "booked"));
}

} // namespace
