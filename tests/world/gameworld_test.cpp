/*
 * Checks what scripts rely on in C_GameWorld: flags in their scopes, the queue of scripts that
 * flags start, trade, outfits and cards, variables and the cell tables. The fixture builds a new
 * world for each test and links fakes for the scenario, the board and the panel, which record what
 * the world asks of them. A slot of -1 means the current member, so tests that switch members
 * depend on SetCurrentMember too. FormatString is tested without a world.
 */
#include "WorldDoubles.h"

#include <gtest/gtest.h>

namespace {

struct World : ::testing::Test
{
    World()
    {
        FillTestWorld(world);
        world.p_ScenarioLink = &scenario;
        world.p_BoardLink = &board;
        world.p_PanelLink = &panel;
    }
    void AddScript(uint32_t id, const std::vector<C_DramaRecord>& records)
    {
        const auto e = MakeEntry(id, records);
        world.AddDrama(std::make_unique<C_Drama>(Bytes(e), e.size()));
    }
    C_GameWorld world;
    FakeScenario scenario;
    FakeBoard board;
    FakePanel panel;
};

} // namespace

TEST_F(World, FlagScopes)
{
    world.SetFlagBit(100);
    world.SetFlagBit(8100);
    // 65541 is 65536 + 5 and so lands in bit 5 of scriptLock; 65536 + 32 below is one past the
    // last bit.
    world.SetFlagBit(65541);
    EXPECT_TRUE(world.TestFlag(100));
    EXPECT_EQ(world.scriptLock, 1u << 5);
    world.SetCurrentMember(1);
    EXPECT_FALSE(world.TestFlag(100)); // each character has its own flags below 8001
    EXPECT_TRUE(world.TestFlag(8100));
    EXPECT_TRUE(world.TestFlag(65541));
    EXPECT_FALSE(world.TestFlag(-1));
    EXPECT_FALSE(world.TestFlag(65536 + 32));
    world.SetFlagBit(1 << 30); // out of every scope: ignored
    world.WriteFlag(8100, 0);
    EXPECT_FALSE(world.TestFlag(8100));

    world.SetFlagForAll(200, 1);
    // The current slot was 1 before the call. SetFlagForAll leaves it at 0, so a caller that needs
    // its member has to select it again.
    EXPECT_EQ(world.currentSlot, 0);
    // Flag 200 is in byte 200 / 8 = 25 at bit 0, so the byte reads 1.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(world.GetPartyMember(s)->flags[25], 1) << s;
}

TEST_F(World, SetFlagQueuesEachScriptOnce)
{
    AddScript(300, {{5001, 0, 0, 0}});
    world.SetFlag(300, 1, 1);
    world.SetFlag(300, 1, 1);
    EXPECT_EQ(world.runQueue.size(), 1u);
    EXPECT_EQ(scenario.calls.size(), 1u); // the second call returns before the switch
    EXPECT_EQ(world.GetRunningDramaId(), 300);

    AddScript(301, {});
    world.SetFlagBit(301);
    world.SetFlag(301, 0, 0); // clearing still queues
    EXPECT_FALSE(world.TestFlag(301));
    EXPECT_EQ(world.runQueue.size(), 2u);

    world.SetFlag(999, 1, 1); // no script: the scenario is switched all the same
    // Clearing flag 301 made no switch, so the two calls are those for 300 and 999.
    EXPECT_EQ(scenario.calls.size(), 2u);
    EXPECT_EQ(scenario.calls.back(), std::make_pair(1, 0));
}

TEST_F(World, RunDramaQueueRunsQueuedScriptsInTheSameFrame)
{
    // 6012 raises a flag and so queues the script of that number. Script 10 queues 11, and 11
    // queues 10 before it yields at 5001.
    AddScript(10, {{6012, 11, 0, 0}, {6003, 0, 0, 0}});
    AddScript(11, {{6012, 10, 0, 0}, {5001, 0, 0, 0}, {6003, 0, 0, 0}});
    world.QueueDrama(10);
    EXPECT_EQ(world.RunDramaQueue(), 1); // 10 ends, 11 runs and yields
    EXPECT_EQ(world.GetRunningDramaId(), 11);
    EXPECT_EQ(world.runQueue.size(), 2u); // 11 queued 10 again behind itself
    // A full round in one call: 11 ends, 10 runs and queues 11 again although flag 11 is already
    // set, and the new run of 11 yields.
    EXPECT_EQ(world.RunDramaQueue(), 1);
    EXPECT_EQ(world.GetRunningDramaId(), 11);
    EXPECT_FALSE(world.IsDramaQueueEmpty());
}

TEST_F(World, BuySellAndPercent)
{
    C_Character& c = *world.GetPartyMember(0);
    // stats[7] is the money: 150 less the price of 100 leaves 50, too little for a second card.
    c.stats[7] = 150;
    EXPECT_EQ(world.BuyItem(1001, -1), 1);
    EXPECT_EQ(c.inventory[0][0], 1001);
    EXPECT_EQ(c.stats[7], 50);
    EXPECT_EQ(world.BuyItem(1001, -1), 0); // too poor
    c.stats[7] = 10000;
    // Nine more cards make ten, which fills the page.
    for (int i = 1; i < 10; ++i) world.BuyItem(1001, -1);
    const int before = c.stats[7];
    EXPECT_EQ(world.BuyItem(1001, -1), 1); // the page is full: nothing paid
    EXPECT_EQ(c.stats[7], before);
    EXPECT_EQ(world.BuyItem(0, -1), 0);

    c.AddItem(world, 2001);
    c.stats[7] = 0;
    EXPECT_EQ(world.SellItem(2001, -1), 1);
    // Half the price of 15, rounded down.
    EXPECT_EQ(c.stats[7], 7);
    EXPECT_EQ(world.SellItem(2001, -1), 1); // not carried any more: nothing to be paid for
    EXPECT_EQ(c.stats[7], 7);

    c.stats[0] = 6;
    c.stats[6] = 10;
    EXPECT_EQ(world.GetHpPercent(-1), 27);
    EXPECT_EQ(world.GetMessage(12345), "");
    EXPECT_EQ(world.GetItemName(0), "");
}

TEST_F(World, CurrentMemberHealsOnlyWithoutRestTurns)
{
    C_Character& c = *world.GetPartyMember(2);
    c.stats[6] = 0;
    board.restTurns = 1;
    world.SetCurrentMember(2);
    EXPECT_EQ(c.stats[6], 0);
    board.restTurns = 0;
    world.SetCurrentMember(2);
    EXPECT_EQ(c.stats[6], c.GetMaxHp());
    // The panel is told of both switches, with or without healing.
    EXPECT_EQ(panel.players, (std::vector<int>{2, 2}));
    world.SetCurrentMember(7); // not a slot: nothing changes
    EXPECT_EQ(world.currentSlot, 2);
}

TEST_F(World, OutfitsAndCards)
{
    C_Character& c = *world.GetPartyMember(0);
    c.AddItem(world, 3110);
    world.ChangeOutfit(3110, -1, 0);
    EXPECT_EQ(c.outfit, 3110);
    EXPECT_EQ(c.outfitBonus[0], 5);
    // Wearing the outfit takes it out of the bag. Items of page 3 lie in inventory[2], so all ten
    // places there are free again.
    EXPECT_EQ(c.GetFreeSlots(2), 10);
    EXPECT_EQ(board.clothes.back(), std::make_pair(0, 9));
    world.ChangeOutfit(0, -1, 1);
    EXPECT_EQ(c.inventory[2][0], 3110); // the old outfit back in the bag

    c.AddItem(world, 1001);
    board.cardAnswer = false;
    // Even when the board turns the card down, the use counts: UseItem answers 1, the card is gone
    // and a message is shown.
    EXPECT_EQ(world.UseItem(1001, 1, -1, 0), 1);
    EXPECT_FALSE(world.HasItem(1001, -1));
    EXPECT_EQ(board.shown, 1);
    EXPECT_EQ(world.UseItem(4242, 1, -1, 0), 0);
}

TEST_F(World, VariablesAndTables)
{
    world.SetVariable(20, 5);
    world.SetVariable(63, 9);
    world.SetVariable(64, 1); // ignored
    world.SetCurrentMember(1);
    // Variable 20 belongs to a member and is still 0 for member 1, while 63 is shared by the
    // party.
    EXPECT_EQ(world.GetVariable(20), 0);
    EXPECT_EQ(world.GetVariable(63), 9);
    EXPECT_EQ(world.GetSpotCell(12).row, 62);
    EXPECT_EQ(world.GetSpotCell(12).column, 27);
    EXPECT_EQ(world.GetPlaceCell(12).row, 22);
    EXPECT_EQ(world.GetSpotCell(-1).row, 0);
    world.GetPartyMember(1)->SetAppointment(2, 4);
    C_Cell cell;
    world.GetAppointmentCell(cell, 4, -1);
    EXPECT_EQ(cell.row, 34);
    // The second value given to SetAppointment, 4, is the one looked up. For 5 there is no
    // appointment, and the cell is set to 0 instead of keeping row 34.
    world.GetAppointmentCell(cell, 5, -1);
    EXPECT_EQ(cell.row, 0);
}

TEST(FormatStringTest, OnlySuppliedFieldsOfTheirKind)
{
    struct Case
    {
        const char* format;
        const char* expected;
    };
    std::string out;
    FormatString(out, "%s got %d", "Ann", 7);
    EXPECT_EQ(out, "Ann got 7");
    const Case cases[] = {
        {"%n%x %d %s", "%n%x 3 %s"}, // unknown fields and fields without a value stay as written
        {"100%% %d", "100% 3"},
        {"%s", "%s"}, // a text field never takes a number
        {"end %", "end %"},
    };
    for (const Case& k : cases) {
        // out still holds the text of the case before, so FormatString has to replace it and not
        // append. A field left as written uses up no value: in "%n%x %d %s" the 3 still goes to
        // %d.
        FormatString(out, k.format, 3);
        EXPECT_EQ(out, k.expected) << k.format;
    }
}
