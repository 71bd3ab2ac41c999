#include "RulesWorld.h"

#include "engine/Random.h"
#include "packwriters/MapEventWriter.h"
#include "packwriters/SimplePackWriter.h"

namespace {

using MapEvents = RulesWorld;

std::vector<int32_t> Events(std::initializer_list<int32_t> v)
{
    return v;
}

} // namespace

TEST_F(MapEvents, DefinitionKeys)
{
    world.currentSlot = 2;
    C_MapEvent e("[id] 99\r\n[pos] 3 4\r\n[SPOT] 5\r\n[event3] 120 0 121:1\r\n[Event3] 122\r\n"
                 "[store] 2001 0 2002\r\n[store] 2003\r\n[music] 2006\r\n"
                 "[card] 1001 0 1002 3 4 5 6 7 8 9 10 11 12\r\n"
                 "no key here\r\n]event1[ 7\r\n[event13] 7\r\n[event0]\r\n");
    EXPECT_EQ(e.cell, 99);
    EXPECT_EQ(e.row, 3);
    EXPECT_EQ(e.column, 4);
    EXPECT_EQ(e.spotKind, 5);
    EXPECT_EQ(e.lists[3], Events({120, 121 | C_MapEvent::kStartBit, 122}));
    EXPECT_EQ(e.store, Events({2001, 2002, 2003}));
    EXPECT_EQ(e.music, 2006);
    const int32_t cards[10] = {1001, 1002, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_TRUE(std::equal(cards, cards + 10, e.cards));
    for (int k : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) EXPECT_TRUE(e.lists[k].empty()) << k;
    // ":1" raised flag 121 for every player and left slot 0 current.
    EXPECT_EQ(world.currentSlot, 0);
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(Member(s).flags[121 / 8] & (1 << (121 % 8))) << s;
    EXPECT_FALSE(world.TestFlag(120));

    // A later card line starts again from zeros.
    C_MapEvent again("[card] 1 2 3\r\n[card] 5\r\n");
    EXPECT_EQ(again.cards[0], 5);
    EXPECT_EQ(again.cards[1], 0);
}

TEST_F(MapEvents, LineEndsAndMusicLength)
{
    const struct
    {
        const char* text;
        std::vector<int32_t> list0;
        int music;
    } cases[] = {
        {"[event0] 120 121\n", {120, 121}, 0}, // a bare LF keeps the last digit
        {"[event0] 120 121\r\n", {120, 121}, 0},
        {"[event0] 120 121", {120, 121}, 0}, // the entry's last line
        {"[music] 10\r\n", {}, 0},           // three characters with the CR: no music
        {"[music] 2006\r\n", {}, 2006},
        {"[music] 2006\n", {}, 2006},
        {"[music]\r\n", {}, 0},
    };
    for (const auto& c : cases) {
        C_MapEvent e(c.text);
        EXPECT_EQ(e.lists[0], c.list0) << c.text;
        EXPECT_EQ(e.music, c.music) << c.text;
    }
    EXPECT_EQ(C_MapEvent::FindKey("EVENT12"), 17);
    EXPECT_EQ(C_MapEvent::FindKey("music"), 18);
    EXPECT_EQ(C_MapEvent::FindKey("events"), -1);
}

TEST_F(MapEvents, LoadedWorldKeepsItsFlags)
{
    world.duelOpponent = 512; // the world came from a save
    C_MapEvent e("[event3] 120 0 121:1\r\n");
    EXPECT_EQ(e.lists[3], Events({120, 121}));
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Member(s).flags[121 / 8], 0) << s;
}

TEST_F(MapEvents, PickEventDrawsAmongSetFlags)
{
    RecordTrace("event");
    C_MapEvent& e =
        AddEvent(46, 17, "[event0] 10 11 12 13\r\n[event2] 20 21\r\n[event8] 30 31\r\n[event5] 40\r\n");
    for (int flag : {11, 12, 13, 20, 21, 30, 31}) world.SetFlagBit(flag);
    // The generator's sequence from seed 1 starts 41, 18467, 6334.
    plat::Srand(1);
    EXPECT_EQ(e.PickEvent(0), 13); // 41 % 3 among 11, 12, 13: flag 10 is clear
    EXPECT_EQ(trace, (std::vector<std::string>{"event 2777 13"}));
    plat::Srand(1);
    EXPECT_EQ(e.PickEvent(2), 21); // kind 0: list 2
    Member(0).kind = 1;
    plat::Srand(1);
    EXPECT_EQ(e.PickEvent(2), 31); // kind 1: list 8
    EXPECT_EQ(e.PickEvent(0), 13); // 18467 % 3: list 0 is the same for both kinds

    // Nothing to draw: 0, and the generator is not used.
    plat::Srand(1);
    EXPECT_EQ(e.PickEvent(-1), 0);
    EXPECT_EQ(e.PickEvent(6), 0); // list 12 is empty
    EXPECT_EQ(e.PickEvent(13), 0);
    Member(0).kind = 0;
    EXPECT_EQ(e.PickEvent(5), 0); // flag 40 is clear
    EXPECT_EQ(e.PickEvent(1), 0); // an empty list
    EXPECT_EQ(plat::Rand(), 41);

    // Flags below 8001 are the current member's.
    world.SetCurrentMember(1);
    EXPECT_EQ(e.PickEvent(0), 0);
}

TEST_F(MapEvents, AddMapEventFromThePack)
{
    qvtools::MapEventDef card;
    card.spot = 5;
    card.cards = {1001, 1002};
    qvtools::MapEventDef place;
    place.music = 1101;
    place.lists[0] = {{400, true}, {401, false}};
    place.lists[7] = {{460, true}};
    // An entry longer than a definition may be: what lies past 4095 bytes is cut off.
    std::string longEntry = "[spot] 7\r\n" + std::string(4095 - 10 - 7, ' ') + "\r\n[music] 2006\r\n";
    ASSERT_TRUE(WriteSimplePack(dir / "Events1.dat",
                                {{"0038", qvtools::MapEventText(card)},
                                 {"22", "[id] 5\r\n[pos] 1 1\r\n" + qvtools::MapEventText(place)},
                                 {"0039x", ""},
                                 {"long", longEntry}}));
    world.AddMapEvent(62 * 60 + 27, "22");
    world.AddMapEvent(10 * 60 + 5, "0038");
    world.AddMapEvent(11 * 60 + 5, "0039X"); // names match without regard to case; an empty entry
    world.AddMapEvent(12 * 60 + 5, "long");
    world.AddMapEvent(13 * 60 + 5, "0040"); // no such entry
    ASSERT_EQ(world.mapEvents.size(), 4u);

    const C_MapEvent& p = *world.mapEvents[0];
    EXPECT_EQ(p.cell, 3747);
    EXPECT_EQ(p.row, 62);
    EXPECT_EQ(p.column, 27);
    EXPECT_EQ(p.music, 1101);
    EXPECT_EQ(p.computerSkip, 0);
    EXPECT_EQ(p.lists[0], Events({400 | C_MapEvent::kStartBit, 401}));
    EXPECT_TRUE(world.TestFlag(400));
    EXPECT_FALSE(world.TestFlag(401));
    EXPECT_TRUE(world.TestFlag(460));

    EXPECT_EQ(world.mapEvents[1]->spotKind, 5);
    EXPECT_EQ(world.mapEvents[1]->cards[1], 1002);
    EXPECT_EQ(world.mapEvents[1]->computerSkip, 1); // codes 1, 38, 39 and 40 are not for computers
    EXPECT_EQ(world.mapEvents[2]->computerSkip, 1);
    EXPECT_EQ(world.mapEvents[2]->spotKind, 0);
    EXPECT_EQ(world.mapEvents[3]->spotKind, 7);
    EXPECT_EQ(world.mapEvents[3]->music, 0);

    world.folder = dir / "nowhere";
    world.AddMapEvent(0, "22");
    EXPECT_EQ(world.mapEvents.size(), 4u);
}

TEST_F(MapEvents, DamagedPackAddsNothing)
{
    ASSERT_TRUE(WriteSimplePack(dir / "Events1.dat", {{"22", "[spot] 5\r\n"}}));
    // An entry whose size runs past the end of the file, and a pack cut inside its table.
    PatchFile(dir / "Events1.dat", 8 + 260, U32Bytes(0x7FFFFFF0u));
    world.AddMapEvent(0, "22");
    std::filesystem::resize_file(dir / "Events1.dat", 100);
    world.AddMapEvent(0, "22");
    EXPECT_TRUE(world.mapEvents.empty());
    EXPECT_EQ(world.GetNotes().size(), 2u);
}
