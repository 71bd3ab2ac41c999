// The world summary qvplay writes with --world: equal worlds give equal summaries, any flag moves
// the digest, and each slot's cell comes from the board, the loaded save or the party slot.
#include "WorldSummary.h"

#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

void AddMember(C_GameWorld& world, int id, int row, int column)
{
    auto character = std::make_unique<C_Character>((std::to_string(id) + " Member").c_str());
    character->stats[7] = 100 * id;
    character->affections[2] = 5;
    character->inventory[1][0] = 301;
    world.AddCharacter(std::move(character));
    C_PartySlot slot;
    slot.character = id;
    slot.row = row;
    slot.column = column;
    world.party.push_back(slot);
}

struct WorldSummaryTest : testing::Test
{
    WorldSummaryTest()
    {
        for (C_GameWorld* world : {&a, &b}) {
            AddMember(*world, 2001, 10, 20);
            AddMember(*world, 2002, 30, 40);
            world->day = 12;
        }
    }
    C_GameWorld a, b;
};

TEST_F(WorldSummaryTest, NamesEachSlotsMoneyStatsAffectionsItemsAndCell)
{
    const std::string summary = DescribeWorld(a);
    for (const char* line :
         {"day 12\n", "slot 1 character 2002 controller 0 name Member\n", "  money 200100\n",
          "  affections 0 0 5 0 0 0\n", "  items [] [301] []\n", "  cell 30 40 (party)\n"})
        EXPECT_NE(summary.find(line), std::string::npos) << line << "\nin\n" << summary;
    EXPECT_EQ(summary, DescribeWorld(b));
}

TEST_F(WorldSummaryTest, EveryKindOfFlagMovesTheDigest)
{
    const std::string before = DescribeWorld(a);
    const auto changes = {
        +[](C_GameWorld& w) { w.SetFlagBit(C_GameWorld::kGlobalFlagFrom + 3); }, // a global flag
        +[](C_GameWorld& w) { w.FindCharacter(2002)->flags[0] ^= 1; },           // a member's flag
        +[](C_GameWorld& w) { w.scriptLock = 4; },                               // the script lock
    };
    for (const auto change : changes) {
        C_GameWorld changed;
        AddMember(changed, 2001, 10, 20);
        AddMember(changed, 2002, 30, 40);
        changed.day = 12;
        ASSERT_EQ(DescribeWorld(changed), before);
        change(changed);
        EXPECT_NE(FlagDigest(changed), FlagDigest(a));
    }
}

TEST_F(WorldSummaryTest, CellsComeFromTheBoardThenTheSavedBoardThenTheSlots)
{
    // Two players: six words, then row, column and three more words each.
    a.boardRecord = {16, 2, 0, 0, 0, 0, 5, 6, 0, 0, 0, 7, 8, 0, 0, 0};
    EXPECT_NE(DescribeWorld(a).find("  cell 7 8 (save)\n"), std::string::npos) << DescribeWorld(a);
    FakeBoard board;
    board.record = {16, 2, 0, 0, 0, 0, 50, 51, 0, 0, 0, 52, 53, 0, 0, 0};
    a.p_BoardLink = &board;
    EXPECT_NE(DescribeWorld(a).find("  cell 50 51 (board)\n"), std::string::npos) << DescribeWorld(a);
    // A record too short for its players is not read.
    board.record = {16, 2, 0, 0, 0, 0, 50, 51};
    EXPECT_NE(DescribeWorld(a).find("  cell 10 20 (party)\n"), std::string::npos) << DescribeWorld(a);
    a.p_BoardLink = nullptr;
}

} // namespace
