#include "RulesWorld.h"

#include "engine/Random.h"

#include <climits>
#include <functional>

namespace {

using Rules = RulesWorld;
using Calls = std::vector<std::pair<int, int>>;

// The generator from seed 1 gives 41, 18467, 6334, 26500; from seed 3 it starts with 48.
constexpr int kFirstFromSeed1 = 41;

} // namespace

TEST_F(Rules, MiniGameFlags)
{
    const struct
    {
        int flag, game, resultFlag, computerScore;
    } cases[] = {
        {1654, 1, 1664, (kFirstFromSeed1 % 160 + 100) * 5}, {1655, 2, 1665, (kFirstFromSeed1 % 7 + 2) * 10},
        {1653, 3, 1663, (kFirstFromSeed1 % 7 + 2) * 10},    {1651, 4, 1661, (kFirstFromSeed1 % 10 + 8) * 10},
        {1652, 5, 1662, (kFirstFromSeed1 % 10 + 8) * 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        world.currentSlot = 0;
        scenario.games.clear();
        world.SetFlag(c.flag, 1, 0);
        EXPECT_EQ(scenario.games, std::vector<int>{c.game});
        EXPECT_FALSE(world.TestFlag(c.resultFlag));

        // A computer plays no game: its score is drawn and the result follows at once.
        world.currentSlot = 1;
        Member(1).stats[7] = 0;
        AddScript(static_cast<uint32_t>(c.resultFlag));
        plat::Srand(1);
        world.SetFlag(c.flag, 1, 0);
        EXPECT_EQ(scenario.games, std::vector<int>{c.game});
        EXPECT_EQ(Member(1).variables[20], c.computerScore);
        EXPECT_TRUE(world.TestFlag(c.resultFlag));
        EXPECT_EQ(Member(1).stats[7], c.game == 1 ? c.computerScore : 0);
        // The result's script was queued first, from inside the raising of the start flag.
        ASSERT_FALSE(world.runQueue.empty());
        EXPECT_EQ(static_cast<int>(world.runQueue.back()->id), c.resultFlag);
        world.runQueue.clear();
    }
}

TEST_F(Rules, DuelFlags)
{
    world.duelOpponent = 3;
    world.currentSlot = 1; // a computer cannot start the first kind of duel
    world.SetFlag(1656, 1, 0);
    EXPECT_TRUE(scenario.games.empty());
    EXPECT_EQ(world.pendingEvent, 0);
    EXPECT_EQ(world.duelOpponent, 3);
    world.SetFlag(1658, 1, 0);
    EXPECT_EQ(world.pendingEvent, 1658);
    EXPECT_EQ(scenario.games, std::vector<int>{6});

    world.currentSlot = 0;
    world.SetFlag(1656, 1, 0);
    EXPECT_EQ(world.duelOpponent, -2);
    EXPECT_EQ(world.pendingEvent, 1656);
    EXPECT_EQ(scenario.games, (std::vector<int>{6, 6}));
    world.SetFlag(1657, 1, 0); // no action of its own
    world.SetFlag(1656, 0, 0); // clearing starts nothing
    EXPECT_EQ(scenario.games.size(), 2u);
}

TEST_F(Rules, ClosingScriptsRunOncePerPlayer)
{
    // Each script raises a flag of the member current while it runs; 3658 does not exist.
    for (uint32_t id : {3656u, 3657u, 3660u}) AddScript(id, {{6012, static_cast<int32_t>(id) + 1000, 0, 0}});
    world.currentSlot = 2;
    world.SetFlag(3659, 1, 0);
    EXPECT_EQ(world.currentSlot, 0);
    const auto has = [&](int slot, int flag) {
        return (Member(slot).flags[flag / 8] >> (flag % 8) & 1) != 0;
    };
    EXPECT_TRUE(has(0, 4656));
    EXPECT_TRUE(has(1, 4657));
    EXPECT_FALSE(has(2, 4658));
    EXPECT_TRUE(has(3, 4660));
    EXPECT_FALSE(has(0, 4657));
    EXPECT_TRUE(world.runQueue.empty()); // run directly, never queued
}

TEST_F(Rules, ClosingScriptRaisingItsOwnFlagRunsOnce)
{
    // A damaged closing script raises 3659 again, then marks its player: each runs to its end once.
    for (uint32_t id : {3656u, 3657u})
        AddScript(id, {{6012, 3659, 0, 0}, {6012, static_cast<int32_t>(id) + 1000, 0, 0}, {5001, 0, 0, 0}});
    world.SetFlag(3659, 1, 0);
    EXPECT_EQ(world.currentSlot, 0);
    EXPECT_TRUE(Member(0).flags[4656 / 8] >> (4656 % 8) & 1);
    EXPECT_TRUE(Member(1).flags[4657 / 8] >> (4657 % 8) & 1);
    ASSERT_EQ(world.scriptLog.size(), 2u); // one line for each ignored raising
    EXPECT_EQ(world.scriptLog.front(), "Flag 3659 raised while the closing scripts run: ignored");
    // Once they have ended, 3659 runs them again.
    world.scriptLog.clear();
    Member(1).flags[4657 / 8] = 0;
    for (uint32_t id : {3656u, 3657u}) world.FindDrama(id)->Reset();
    world.SetFlag(3659, 1, 0);
    EXPECT_TRUE(Member(1).flags[4657 / 8] >> (4657 % 8) & 1);
    EXPECT_EQ(world.scriptLog.size(), 2u);
}

TEST_F(Rules, KeptAppointmentPicksADateEvent)
{
    // Place 0 is (46, 17). A human with partner 2 booked there draws from list 3 (kind 0) or 9.
    AddEvent(46, 17, "[event3] 700:1\r\n[event9] 701:1\r\n");
    AddScript(700);
    AddScript(701);
    world.party[0].row = 46;
    world.party[0].column = 17;
    Member(0).SetAppointment(2, 0);
    world.composedMessage = "waiting";
    world.SetFlag(866, 1, 0);
    EXPECT_EQ(Member(0).GetAppointment(0), 0);
    EXPECT_TRUE(Queued(700));
    EXPECT_EQ(board.messages, std::vector<std::string>{"waiting"});

    Member(0).kind = 1;
    Member(0).SetAppointment(2, 0);
    world.SetFlag(866, 1, 0);
    EXPECT_TRUE(Queued(701));
    // No appointment, or no map event here: nothing.
    world.SetFlag(866, 1, 0);
    world.party[0].row = 1;
    world.SetFlag(866, 1, 0);
    EXPECT_EQ(board.shown, 2);
}

TEST_F(Rules, ComputerDateDrawsGiftThenChange)
{
    AddEvent(89, 31, ""); // place 3
    world.currentSlot = 1;
    C_Character& c = Member(1);
    c.SetAppointment(1, 3);
    c.affections[1] = 50;
    for (int g : {2001, 2002, 2003}) c.AddItem(world, g);
    plat::Srand(1);
    EXPECT_EQ(world.KeepAppointment(world.mapEvents[0].get()), -1);
    // 41 % 3 takes the third gift, 18467 % 2 + 1 = 2 is its bonus, 6334 % 4 = 2 is added to it.
    EXPECT_EQ(c.inventory[1][0], 2001);
    EXPECT_EQ(c.inventory[1][1], 2002);
    EXPECT_EQ(c.inventory[1][2], 0);
    EXPECT_EQ(c.affections[1], 54);
    EXPECT_EQ(c.GetAppointment(3), 0);
    EXPECT_EQ(board.messages, std::vector<std::string>{"P2[105]A2[106]~l;P2[154]~l;~1;[9][16]4"});

    // Without gifts only the change is drawn; the affection stays within 1-100.
    const struct
    {
        uint32_t seed;
        int before, after;
        const char* change;
    } cases[] = {{1, 100, 100, "1"}, {3, 0, 1, "0"}, {1, 40, 41, "1"}};
    for (const auto& k : cases) {
        std::fill(std::begin(c.inventory[1]), std::end(c.inventory[1]), 0);
        c.SetAppointment(4, 3); // partner 5: A5
        c.affections[4] = k.before;
        plat::Srand(k.seed);
        board.messages.clear();
        EXPECT_EQ(world.KeepAppointment(world.mapEvents[0].get()), -1);
        EXPECT_EQ(c.affections[4], k.after) << k.before;
        EXPECT_EQ(board.messages.at(0), std::string("P2[105]A5[106]~l;~1;[9][16]") + k.change);
    }

    // An appointment naming no partner (a damaged save, say) gives an empty name and no change.
    c.kind = 1;
    c.appointments[3] = 7; // character 1013 does not exist
    plat::Srand(1);
    board.messages.clear();
    EXPECT_EQ(world.KeepAppointment(world.mapEvents[0].get()), -1);
    EXPECT_EQ(board.messages.at(0), "P2[105][106]~l;~1;[9][16]1");
}

TEST_F(Rules, KeepAppointmentForAHuman)
{
    AddEvent(89, 31, "");
    AddEvent(62, 27, ""); // no date place
    Member(0).SetAppointment(5, 3);
    EXPECT_EQ(world.KeepAppointment(world.mapEvents[1].get()), 0);
    EXPECT_EQ(world.KeepAppointment(world.mapEvents[0].get()), 6);
    EXPECT_EQ(world.KeepAppointment(world.mapEvents[0].get()), 0); // used up
    EXPECT_EQ(world.KeepAppointment(nullptr), 0);
}

TEST_F(Rules, MakeAppointmentAndCharacterPick)
{
    world.MakeAppointment(2, 4);
    EXPECT_EQ(Member(0).GetAppointment(4), 3);
    EXPECT_EQ(board.messages, std::vector<std::string>{"P1[78]A3[79][85]"});
    world.currentSlot = 1;
    Member(1).kind = 1;
    world.MakeAppointment(0, 12);
    EXPECT_EQ(Member(1).GetAppointment(12), 1);
    EXPECT_EQ(board.shown, 1); // a computer is told nothing

    AddScript(867);
    world.OpenCharacterPick(2, 3, -1);
    EXPECT_EQ(world.pendingEvent, 1658);
    EXPECT_EQ(scenario.calls, (Calls{{6, 0}}));
    EXPECT_EQ(world.pickSlots[0], 2);
    EXPECT_EQ(world.pickSlots[2], -1);
    EXPECT_TRUE(world.TestFlag(867));
    EXPECT_TRUE(Queued(867));
}

TEST_F(Rules, EnterCardSpot)
{
    AddEvent(56, 30, "[spot] 5\r\n[card] 1001 1002 1003 1004 1005 1006 1007 1008 1009 1010\r\n");
    AddScript(867);
    const int cell = 56 * 60 + 30;
    world.EnterMapEvent(cell);
    EXPECT_EQ(world.party[0].row, 56);
    EXPECT_EQ(world.party[0].column, 30);
    EXPECT_EQ(scenario.calls, (Calls{{4, 0}})); // the card roulette
    EXPECT_TRUE(world.TestFlag(867));
    EXPECT_TRUE(Queued(867));

    // A computer draws card 41 % 10 = 1 at once.
    world.currentSlot = 1;
    plat::Srand(1);
    world.EnterMapEvent(cell);
    EXPECT_EQ(Member(1).inventory[0][0], 1002);
    EXPECT_EQ(world.composedMessage, "[58]i1002");
    // With a full card page nothing is gained and nothing is said.
    world.composedMessage.clear();
    for (int i = 1; i < 10; ++i) Member(1).AddItem(world, 1020);
    plat::Srand(1);
    world.EnterMapEvent(cell);
    EXPECT_EQ(world.composedMessage, "");
    EXPECT_EQ(scenario.calls.size(), 1u);
}

TEST_F(Rules, EnterDateMenuSpot)
{
    AddEvent(40, 30, "[spot] 0\r\n");
    const int cell = 40 * 60 + 30;
    world.currentSlot = 1;
    world.EnterMapEvent(cell); // computers do not book dates here
    EXPECT_TRUE(scenario.calls.empty());

    world.currentSlot = 0;
    for (int p = 0; p < 12; ++p) Member(0).SetAppointment(0, p);
    world.EnterMapEvent(cell);
    EXPECT_EQ(scenario.calls, (Calls{{7, 0}})); // the date choice: place 12 is free
    Member(0).SetAppointment(1, 12);
    world.EnterMapEvent(cell);
    EXPECT_EQ(scenario.calls.size(), 1u);
    EXPECT_EQ(board.messages, std::vector<std::string>{"[102]"});
}

TEST_F(Rules, EnterPlace)
{
    RecordTrace("event");
    AddEvent(44, 46, "[spot] 1\r\n[music] 1101\r\n[event0] 500:1\r\n"); // place 7
    AddScript(500);
    const int cell = 44 * 60 + 46;
    plat::Srand(1);
    world.EnterMapEvent(cell);
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"stop all", "load 1101.mp3 loop", "play 1101.mp3"}));
    EXPECT_EQ(world.musicName, "1101.mp3");
    EXPECT_TRUE(Queued(500));
    EXPECT_EQ(scenario.calls, (Calls{{1, 0}})); // an arrival event wakes the stage
    EXPECT_EQ(trace, std::vector<std::string>{"event 2686 500"});

    // A computer hears no music; an appointment it keeps here is played instead of an event.
    world.runQueue.clear();
    world.currentSlot = 2;
    Member(2).SetAppointment(0, 7);
    world.EnterMapEvent(cell);
    EXPECT_EQ(audio.calls.size(), 3u);
    EXPECT_FALSE(Queued(500));
    EXPECT_EQ(Member(2).GetAppointment(7), 0);
    EXPECT_EQ(board.messages.size(), 1u);

    // Places a computer skips, and a cell without a map event.
    world.mapEvents[0]->computerSkip = 1;
    world.EnterMapEvent(cell);
    EXPECT_FALSE(Queued(500));
    world.EnterMapEvent(cell + 1);
    world.currentSlot = 0;
    world.EnterMapEvent(cell);
    EXPECT_TRUE(Queued(500));
    // An event whose flag is clear draws nothing.
    world.runQueue.clear();
    Member(0).flags[500 / 8] = 0;
    world.EnterMapEvent(cell);
    EXPECT_TRUE(world.runQueue.empty());
}

TEST_F(Rules, EnterDestination)
{
    // Destination 10 is (46, 17), which is also date place 0.
    AddEvent(46, 17, "[spot] 1\r\n[event0] 500:1\r\n");
    AddScript(861);
    world.destination = 10;
    Member(0).SetAppointment(3, 0);
    world.EnterMapEvent(46 * 60 + 17);
    EXPECT_EQ(world.GetVariable(63), 11);
    EXPECT_TRUE(world.TestFlag(861));
    EXPECT_TRUE(Queued(861));
    EXPECT_FALSE(Queued(500));
    EXPECT_EQ(scenario.calls, (Calls{{1, 0}}));
    EXPECT_EQ(Member(0).GetAppointment(0), 4); // not kept
    world.EnterMapEvent(46 * 60 + 17);         // already queued: no second switch
    EXPECT_EQ(scenario.calls.size(), 1u);
}

TEST_F(Rules, AdvanceDayFiresTheFirstEntryOfTheDay)
{
    RecordTrace("day");
    AddScript(500);
    world.ScheduleEvent(3, 500);
    world.ScheduleEvent(3, 501);
    world.ScheduleEvent(4, 0);
    world.ScheduleEvent(9, 502);
    world.UnscheduleEvent(9);
    world.UnscheduleEvent(8); // none: nothing
    EXPECT_EQ(world.schedule, (std::vector<std::pair<int32_t, int32_t>>{{3, 500}, {3, 501}, {4, 0}}));

    world.SetDay(3);
    world.AdvanceDay();
    EXPECT_TRUE(world.TestFlag(500));
    EXPECT_FALSE(world.TestFlag(501));
    EXPECT_TRUE(Queued(500));
    EXPECT_EQ(scenario.calls, (Calls{{1, 0}}));
    EXPECT_EQ(world.day, 4);
    EXPECT_EQ(world.schedule.size(), 3u); // entries stay
    world.AdvanceDay();                   // event 0: its flag, but no switch
    EXPECT_TRUE(world.TestFlag(0));
    EXPECT_EQ(scenario.calls.size(), 1u);
    world.AdvanceDay();
    EXPECT_EQ(world.day, 6);
    EXPECT_EQ(trace, (std::vector<std::string>{"day 3", "day 4", "day 5", "day 6"}));
}

TEST_F(Rules, ResetForNewGame)
{
    AddScript(4);
    Member(1).kind = 1;
    Member(0).outfit = 3110; // from an earlier play-through: back into the bag
    Member(0).stats[8] = Member(0).stats[9] = 7;
    Member(0).scoresA[1] = Member(0).scoresB[2] = 9;
    world.cardPhase = 1;
    world.duelOpponent = 512;
    world.destination = 5;
    world.composedMessage = "old";
    world.boardRecord = {6, 0, 0, 0, 0, 0};
    world.currentSlot = 2;
    world.ResetForNewGame();

    const int32_t cards[10] = {1001, 1002, 1003, 1004, 1005, 1006, 1008, 1009, 1026, 1026};
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        const C_Character& c = Member(s);
        EXPECT_TRUE(std::equal(cards, cards + 10, c.inventory[0]));
        EXPECT_EQ(c.inventory[1][0], 2011);
        EXPECT_EQ(c.inventory[1][1], 2008);
        EXPECT_EQ(c.inventory[1][2], 2023);
        EXPECT_EQ(c.outfit, s == 1 ? 3110 : 3210);
        EXPECT_EQ(c.outfitBonus[0], 4);
        EXPECT_EQ(c.stats[7], 5000);
        // HP was filled before the outfit raised the maximum by 4.
        EXPECT_EQ(c.stats[6], c.GetMaxHp() - 4);
        EXPECT_EQ(c.stats[8] + c.stats[9] + c.GetScoreATotal() + c.GetScoreBTotal(), 0);
    }
    EXPECT_EQ(Member(0).inventory[2][0], 3110);
    EXPECT_EQ(world.cardPhase, -1);
    EXPECT_EQ(world.duelOpponent, 0);
    EXPECT_EQ(world.destination, 0);
    EXPECT_EQ(world.currentSlot, 0);
    EXPECT_EQ(world.composedMessage, "");
    EXPECT_TRUE(world.boardRecord.empty());
    EXPECT_TRUE(world.TestFlag(4));
    EXPECT_TRUE(Queued(4));
    EXPECT_TRUE(scenario.calls.empty());
}

TEST_F(Rules, MiniGameResults)
{
    const int flags[6] = {1664, 1665, 1663, 1661, 1662};
    Member(0).stats[7] = 10;
    Member(0).variables[20] = 250;
    for (int game = 1; game <= 5; ++game) {
        world.ApplyMiniGameResult(game);
        EXPECT_TRUE(world.TestFlag(flags[game - 1])) << game;
    }
    EXPECT_EQ(Member(0).stats[7], 260); // game 1's score is money too
}

TEST_F(Rules, DuelResults)
{
    const struct
    {
        int slot, challenge, opponent, result;
        int flag, opponentMoney;
        const char* message;
    } cases[] = {
        {0, 1656, 2, 1, 1666, -500, ""},     {0, 1656, 2, 2, 1667, 1500, ""},
        {0, 1656, 2, 0, 1670, 500, ""},      {1, 1658, 2, 2, 1668, -500, "[69]"},
        {1, 1658, 2, 1, 1669, 1500, "[70]"}, {1, 1658, 2, 0, 1671, 500, "[71]"},
        {0, 1658, -2, 1, 1668, 500, ""},     {0, 1658, 9, 1, 1668, 500, ""},
        {0, 1656, 2, 5, 0, 500, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.result) + " " +
                     std::to_string(c.opponent));
        for (int s = 0; s < 4; ++s) std::memset(Member(s).flags, 0, sizeof Member(s).flags);
        Member(2).stats[7] = 500;
        Member(2).stats[0] = 10; // max HP 40: a lost duel costs 12 HP
        Member(2).stats[6] = 20;
        world.composedMessage.clear();
        world.currentSlot = c.slot;
        world.pendingEvent = c.challenge;
        world.duelOpponent = c.opponent;
        Member(c.slot).variables[20] = c.result;
        world.ApplyMiniGameResult(6);
        if (c.flag) {
            EXPECT_TRUE(world.TestFlag(c.flag));
        }
        EXPECT_EQ(Member(2).stats[7], c.opponentMoney);
        EXPECT_EQ(Member(2).stats[6], c.opponentMoney == -500 ? 8 : 20);
        EXPECT_EQ(world.composedMessage, c.message);
        EXPECT_EQ(world.pendingEvent, 0);
    }
    EXPECT_TRUE(board.rests.empty());

    // A win that takes the opponent's last HP knocks it out.
    Member(2).stats[6] = 12;
    world.currentSlot = 0;
    world.duelOpponent = 2;
    Member(0).variables[20] = 1;
    world.ApplyMiniGameResult(6);
    EXPECT_EQ(Member(2).stats[6], 0);
    EXPECT_EQ(board.rests, (Calls{{2, 2}}));
    EXPECT_EQ(board.resets, std::vector<int>{2});
    EXPECT_EQ(world.composedMessage, "[124]");
    world.CheckKnockOut(&Member(1)); // HP above 0: nothing
    world.CheckKnockOut(nullptr);
    EXPECT_EQ(board.resets.size(), 1u);
}

TEST_F(Rules, SplitMoneyEvenly)
{
    const int money[4] = {100, 201, 5, 0};
    for (int s = 0; s < 4; ++s) Member(s).stats[7] = money[s];
    const int chosen[4] = {1, 1, 0, 1};
    world.SplitMoneyEvenly(chosen);
    EXPECT_EQ(Member(0).stats[7], 100);
    EXPECT_EQ(Member(1).stats[7], 100);
    EXPECT_EQ(Member(2).stats[7], 5);
    EXPECT_EQ(Member(3).stats[7], 100);
    EXPECT_EQ(board.messages,
              std::vector<std::string>{"P1[119 100]~l;P2[119 100]~l;P3[131]~l;P4[119 100]~l;"});

    const int none[4] = {};
    world.composedMessage = "old";
    world.SplitMoneyEvenly(none);
    EXPECT_EQ(board.shown, 1);
    EXPECT_EQ(world.composedMessage, "");
}

TEST_F(Rules, ShuffleItemsDealsEqualShares)
{
    for (int card : {1001, 1002, 1003}) Member(0).AddItem(world, card);
    for (int card : {1004, 1005}) Member(2).AddItem(world, card);
    Member(1).AddItem(world, 1006);
    const int chosen[4] = {1, 0, 1, 0};
    plat::Srand(1);
    world.ShuffleItems(chosen);
    // Pool 1001 1002 1003 1004 1005; the swaps of 0 with 41 % 5 = 1, 1 with 1 + 18467 % 4 = 4, 2
    // with 2 + 6334 % 3 = 3 give 1002 1005 1004 1003 1001. Two each; the fifth is lost.
    EXPECT_EQ(Member(0).inventory[0][0], 1002);
    EXPECT_EQ(Member(0).inventory[0][1], 1005);
    EXPECT_EQ(Member(0).inventory[0][2], 0);
    EXPECT_EQ(Member(2).inventory[0][0], 1004);
    EXPECT_EQ(Member(2).inventory[0][1], 1003);
    EXPECT_EQ(Member(2).inventory[0][2], 0);
    EXPECT_EQ(Member(1).inventory[0][0], 1006);
    EXPECT_EQ(board.messages, std::vector<std::string>{"P1[120]~l;P2[131]~l;P3[120]~l;P4[131]~l;"});
}

TEST_F(Rules, ClampNegativeMoney)
{
    const int money[4] = {-5, 7, -3, 0};
    for (int s = 0; s < 4; ++s) Member(s).stats[7] = money[s];
    const int chosen[4] = {1, 1, 0, 1};
    world.ClampNegativeMoney(chosen);
    EXPECT_EQ(Member(0).stats[7], 0);
    EXPECT_EQ(Member(1).stats[7], 7);
    EXPECT_EQ(Member(2).stats[7], -3);
    EXPECT_EQ(board.messages, std::vector<std::string>{"P1[121]~l;P2[121]~l;P3[131]~l;P4[121]~l;"});
}

TEST_F(Rules, ItemEffects)
{
    C_Character& user = Member(0);
    C_Character& target = Member(2);
    const auto apply = [&](int id) { return world.FindItem(id)->Apply(world, 2); };

    EXPECT_EQ(apply(1011), 1);
    EXPECT_EQ(board.messages.back(), "[116 P3]");

    target.stats[0] = 6; // max HP 36
    target.stats[6] = 20;
    apply(1017); // 36 / 3
    EXPECT_EQ(target.stats[6], 8);
    apply(1018); // 2 * 36 / 3, at least down to 0
    EXPECT_EQ(target.stats[6], 0);
    EXPECT_EQ(board.resets, std::vector<int>{2});

    user.stats[7] = 10;
    target.stats[7] = 301;
    apply(1021);
    EXPECT_EQ(target.stats[7], 150);
    EXPECT_EQ(user.stats[7], 160);
    EXPECT_EQ(board.messages.back(), "[127 P1 150 P3 150]");
    target.stats[7] = 0;
    apply(1021); // nothing to take
    EXPECT_EQ(user.stats[7], 160);

    user.stats[0] = 10; // max HP 40
    user.stats[6] = 30;
    apply(1027);
    EXPECT_EQ(user.stats[6], 40);
    user.stats[6] = 1;
    apply(1028);
    EXPECT_EQ(user.stats[6], 40);
    user.stats[7] = -9;
    apply(1030);
    EXPECT_EQ(user.stats[7], 0);
    apply(1001); // the board's cards do nothing here
    EXPECT_EQ(world.FindItem(1030)->Apply(world, 7),
              1); // no such target slot: the user's own effects still work
}

// Each HP card by its amount, from a value where no limit is reached (max HP 36 and 40).
TEST_F(Rules, HpCardsTakeOrGiveTheirOwnAmount)
{
    const struct
    {
        int card, slot, hp, after;
    } cases[] = {
        {1017, 2, 36, 24}, // a third of 36
        {1017, 2, 13, 1},  // one HP left: not knocked out
        {1017, 2, 12, 0},  // none left: knocked out
        {1018, 2, 36, 12}, // two thirds of 36
        {1027, 0, 10, 30}, // half of 40
        {1027, 0, 39, 40}, // but not past the max
        {1028, 0, 1, 40},
    };
    Member(0).stats[0] = 10;
    Member(2).stats[0] = 6;
    for (const auto& c : cases) {
        Member(c.slot).stats[6] = c.hp;
        world.FindItem(c.card)->Apply(world, 2);
        EXPECT_EQ(Member(c.slot).stats[6], c.after) << c.card << " from " << c.hp;
    }
    EXPECT_EQ(board.resets, std::vector<int>{2}) << "only the card that left no HP knocks out";
}

TEST_F(Rules, StealingTwoCards)
{
    C_Character& target = Member(2);
    const auto steal = [&] { world.FindItem(1023)->Apply(world, 2); };
    target.AddItem(world, 1001);
    target.AddItem(world, 1002);
    plat::Srand(1);
    steal(); // 41 % 2 takes the second card, then the only one left
    EXPECT_EQ(Member(0).inventory[0][0], 1002);
    EXPECT_EQ(Member(0).inventory[0][1], 1001);
    EXPECT_EQ(board.messages.back(), "[129 P1 P3 i1002]i1001");

    // The second card finds the human's page full: the make-room dialog gets it.
    AddScript(867);
    for (int i = 0; i < 8; ++i) Member(0).AddItem(world, 1010);
    target.AddItem(world, 1001);
    target.AddItem(world, 1002);
    target.AddItem(world, 1003);
    plat::Srand(1);
    steal(); // takes 1003 (41 % 3), which is lost, then 1002 (18467 % 2)
    EXPECT_EQ(scenario.calls, (Calls{{5, 1002}}));
    EXPECT_TRUE(Queued(867));
    EXPECT_EQ(world.composedMessage, "[129 P1 P3 c]"); // waits for the dialog
    EXPECT_EQ(target.inventory[0][0], 1001);

    // A computer's full page loses the card.
    world.composedMessage.clear();
    world.currentSlot = 1;
    for (int i = 0; i < 10; ++i) Member(1).AddItem(world, 1010);
    steal();
    EXPECT_EQ(scenario.calls.size(), 1u);
    EXPECT_EQ(target.inventory[0][0], 0);
    // Nothing to take: nothing happens.
    steal();
}

TEST_F(Rules, MoneyHpAffectionsAppointmentsAndTheDayHoldAtTheEndsOfTheIntRange)
{
    constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;
    C_Character& human = Member(0);
    C_Character& computer = Member(1);
    C_Character& opponent = Member(2);
    C_MapEvent& place3 = AddEvent(89, 31, "");
    AddEvent(46, 17, ""); // place 0
    // The human (slot 0) duels slot 2: 1 a win, 2 a loss.
    const auto duel = [&](int result) {
        world.pendingEvent = 1656;
        world.duelOpponent = 2;
        human.variables[20] = result;
        world.ApplyMiniGameResult(6);
    };
    const auto apply = [&](int card) { world.FindItem(card)->Apply(world, 2); };
    struct Case
    {
        const char* what;
        int32_t* field;
        int32_t before;
        std::function<void()> act;
        int32_t after;
    };
    const Case cases[] = {
        {"a catch prize for the richest human", &human.stats[7], kMax,
         [&] {
             human.variables[20] = 1300;
             world.ApplyMiniGameResult(1);
         },
         kMax},
        {"a catch prize for the richest computer", &computer.stats[7], kMax,
         [&] {
             world.currentSlot = 1;
             world.SetFlag(1654, 1, 0);
         },
         kMax},
        {"a lost duel's fine on the deepest debt", &opponent.stats[7], kMin, [&] { duel(1); }, kMin},
        {"a won duel's purse for the richest", &opponent.stats[7], kMax, [&] { duel(2); }, kMax},
        {"a lost duel's wound at the lowest HP", &opponent.stats[6], kMin, [&] { duel(1); }, 0},
        {"a sale by the richest", &human.stats[7], kMax,
         [&] {
             human.AddItem(world, 2001);
             world.SellItem(2001, 0);
         },
         kMax},
        {"a purchase at the lowest price", &human.stats[7], kMax,
         [&] {
             world.FindItem(2002)->price = kMin;
             world.BuyItem(2002, 0);
         },
         kMax},
        {"half of the richest target's money for the richest user", &human.stats[7], kMax,
         [&] {
             opponent.stats[7] = kMax;
             apply(1021);
         },
         kMax},
        {"card 1018 on the largest max HP", &opponent.stats[6], kMax,
         [&] {
             opponent.stats[0] = kMax;
             apply(1018);
             opponent.stats[0] = 0;
         },
         static_cast<int32_t>(kMax - 2 * int64_t{kMax} / 3)},
        {"card 1017 at the lowest HP", &opponent.stats[6], kMin, [&] { apply(1017); }, 0},
        {"card 1027 at the largest HP", &human.stats[6], kMax,
         [&] {
             human.stats[0] = kMax;
             apply(1027);
             human.stats[0] = 0;
         },
         kMax},
        {"every met partner's affection raised", &human.affections[0], kMax,
         [&] { world.AddAffectionToMet(3, 0); }, kMax},
        {"a computer's date at the largest affection", &computer.affections[1], kMax,
         [&] {
             world.currentSlot = 1;
             computer.SetAppointment(1, 3);
             world.KeepAppointment(&place3);
         },
         100},
        {"a computer's date with the largest appointment", &computer.appointments[3], kMax,
         [&] {
             world.currentSlot = 1;
             EXPECT_EQ(world.KeepAppointment(&place3), -1);
         },
         0},
        {"a human's date with the largest appointment", &human.appointments[0], kMax,
         [&] {
             human.kind = 1; // whose lists start 6 further on
             world.party[0].row = 46;
             world.party[0].column = 17;
             world.SetFlag(866, 1, 0);
             human.kind = 0;
         },
         0},
        {"an appointment with the largest partner", &human.appointments[5], 0,
         [&] { human.SetAppointment(kMax, 5); }, kMax},
        {"the day advanced at the end of the range", &world.day, kMax, [&] { world.AdvanceDay(); }, kMax},
    };
    for (const Case& c : cases) {
        world.currentSlot = 0;
        *c.field = c.before;
        c.act();
        EXPECT_EQ(*c.field, c.after) << c.what;
    }

    // Sums read from the world hold too: a base stat with its outfit's bonus, the score totals.
    human.stats[1] = kMax;
    human.outfitBonus[1] = 4;
    human.stats[2] = kMin;
    human.outfitBonus[2] = -4;
    std::fill(std::begin(human.scoresA), std::end(human.scoresA), kMax);
    std::fill(std::begin(human.scoresB), std::end(human.scoresB), kMin);
    EXPECT_EQ(human.GetStat(1), kMax);
    EXPECT_EQ(world.GetStat(1, 0), kMax);
    EXPECT_EQ(world.GetStat(2, 0), kMin);
    EXPECT_EQ(world.GetScoreATotal(0), kMax);
    EXPECT_EQ(world.GetScoreBTotal(0), kMin);
}
