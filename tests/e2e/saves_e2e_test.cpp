// The sample world's map events and saves for real: every place, street stop and stall of the town
// gets its map event, whose events, goods, cards and music the world has; and qvplay loads a save
// and saves it again.
#include "TempDir.h"

#include "platform/Trace.h"
#include "sampleworld/SampleTown.h"
#include "sampleworld/SampleTownMap.h"
#include "world/GameWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sys/wait.h>

namespace {

struct SampleWorld : ::testing::Test
{
    SampleWorld()
    {
        EXPECT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + (dir / "world")).c_str()), 0);
        world.LoadWorld(dir / "world");
    }
    // qvplay's wait status; `prefix` runs before it (a limit on the process).
    int Qvplay(const std::string& args, const std::string& prefix = {})
    {
        return std::system((prefix + QV_QVPLAY + " --data " + (dir / "world") + " " + args).c_str());
    }
    std::vector<std::string> TraceLines(const std::string& kind)
    {
        std::vector<std::string> lines;
        std::ifstream in(dir / "trace.txt");
        for (std::string line; std::getline(in, line);) {
            const size_t space = line.find(' ');
            if (space != std::string::npos && line.compare(space + 1, kind.size() + 1, kind + " ") == 0)
                lines.push_back(line);
        }
        return lines;
    }
    TempDir dir;
    C_GameWorld world;
};

} // namespace

TEST_F(SampleWorld, EveryPlaceHasItsMapEvent)
{
    for (const sampletown::Place& place : sampletown::kPlaces)
        world.AddMapEvent(place.row * 60 + place.column, place.code);
    ASSERT_EQ(world.mapEvents.size(), sampletown::kPlaceCount);
    EXPECT_TRUE(world.GetNotes().empty());
    int dates = 0;
    for (size_t i = 0; i < sampletown::kPlaceCount; ++i) {
        const sampletown::Place& place = sampletown::kPlaces[i];
        const C_MapEvent& e = *world.mapEvents[i];
        SCOPED_TRACE(place.code);
        EXPECT_EQ(e.spotKind, place.kind);
        EXPECT_EQ(e.row, place.row);
        for (int k = 0; k < C_MapEvent::kLists; ++k)
            for (int32_t entry : e.lists[k]) {
                // Every event can be drawn from the start and has its script.
                EXPECT_TRUE(world.TestFlag(entry & C_MapEvent::kEventMask)) << entry;
                EXPECT_NE(world.FindDrama(entry & C_MapEvent::kEventMask), nullptr) << entry;
            }
        if (place.kind == sampletown::kPlace) {
            EXPECT_FALSE(e.lists[0].empty());
        }
        if (place.datePlace >= 0) {
            ++dates;
            for (int k = 1; k < C_MapEvent::kLists; ++k) EXPECT_EQ(e.lists[k].size(), 1u) << k;
        }
        for (int32_t item : e.store) EXPECT_NE(world.FindItem(item), nullptr) << item;
        if (place.kind == sampletown::kCardSpot)
            for (int32_t card : e.cards) {
                ASSERT_NE(world.FindItem(card), nullptr) << card;
                EXPECT_EQ(world.FindItem(card)->page, 1);
            }
        char music[64];
        std::snprintf(music, sizeof music, "/world/sounds/Music/%04d.mp3", e.music);
        if (e.music != 0) {
            EXPECT_TRUE(std::filesystem::exists(dir.Path() + music)) << music;
        }
    }
    EXPECT_EQ(dates, 13);
}

// The streets and the stalls: every road stop of the board's event list that is no place gets its
// map event; its events have scripts but wait for the market week (none is raised when the board
// starts, so the first rounds' streets stay quiet), and a stall's goods are items of the world and
// its code is a shop's cell value for the computer players (1 cards, 2 outfits, 14 gifts).
TEST_F(SampleWorld, EveryStreetStopAndStallHasItsEvents)
{
    const sampletown::TownMap town = sampletown::BuildTownMap();
    std::set<std::string> places;
    for (const sampletown::Place& place : sampletown::kPlaces) places.insert(place.code);
    size_t streets = 0, stalls = 0;
    for (const qvtools::MapEvent& e : town.events) {
        if (places.count(e.code)) continue;
        SCOPED_TRACE(e.code + " at " + std::to_string(e.cell));
        ASSERT_TRUE(town.cells[static_cast<size_t>(e.cell)].walkable);
        ASSERT_NE(town.cells[static_cast<size_t>(e.cell)].type, 0);
        world.AddMapEvent(e.cell, e.code);
        ASSERT_FALSE(world.mapEvents.empty());
        const C_MapEvent& event = *world.mapEvents.back();
        ASSERT_EQ(event.cell, e.cell);
        ASSERT_FALSE(event.lists[0].empty());
        for (int32_t entry : event.lists[0]) {
            EXPECT_FALSE(world.TestFlag(entry & C_MapEvent::kEventMask)) << entry;
            EXPECT_NE(world.FindDrama(entry & C_MapEvent::kEventMask), nullptr) << entry;
        }
        for (int32_t item : event.store) EXPECT_NE(world.FindItem(item), nullptr) << item;
        if (event.store.empty()) {
            ++streets;
        } else {
            ++stalls;
            const int value = std::atoi(e.code.c_str());
            EXPECT_TRUE(value == 1 || value == 2 || value == 14) << value;
        }
    }
    EXPECT_TRUE(world.GetNotes().empty());
    EXPECT_GT(streets, 100u);
    EXPECT_GT(stalls, 20u);
}

TEST_F(SampleWorld, QvplayLoadsAndSavesAPlayThrough)
{
    world.FindCharacter(2001)->SetNameParts("AB", "CD");
    world.SetDay(53);
    world.destination = 4;
    world.ResetForNewGame();
    // The players stand where the board puts a new game's pawns, on the road.
    const sampletown::TownMap town = sampletown::BuildTownMap();
    ASSERT_TRUE(town.cells[sampletown::kStartRow * 60 + sampletown::kStartColumn].walkable);
    for (C_PartySlot& slot : world.party) {
        slot.row = sampletown::kStartRow;
        slot.column = sampletown::kStartColumn;
    }
    const std::string first = dir / "first.sav";
    ASSERT_TRUE(world.SaveGameFile(first));

    const std::string again = dir / "again.sav";
    ASSERT_EQ(Qvplay("--frames 5 --load " + first + " --save " + again + " --trace " + (dir / "trace.txt")),
              0);
    EXPECT_EQ(TraceLines("load"), std::vector<std::string>{"1 load " + first + " ok"});
    ASSERT_EQ(TraceLines("save"), std::vector<std::string>{"5 save " + again + " ok"});
    // Five frames add no whole second of play: the same save comes out.
    EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(first));

    // A damaged save is refused and the run goes on; with no play-through, nothing is saved. So is a
    // save whose pawn stands off the roads, on the town's own map: its turn would find no way to go.
    std::ofstream(dir / "damaged.sav", std::ios::binary) << ReadFileBytes(first).substr(0, 100);
    ASSERT_FALSE(town.cells[0].walkable);
    world.party[1].row = 0;
    world.party[1].column = 0;
    ASSERT_TRUE(world.SaveGameFile(dir / "offroad.sav"));
    for (const std::string& damaged : {dir / "damaged.sav", dir / "offroad.sav"}) {
        SCOPED_TRACE(damaged);
        const std::string none = dir / "none.sav";
        ASSERT_EQ(
            Qvplay("--frames 5 --load " + damaged + " --save " + none + " --trace " + (dir / "trace.txt")),
            0);
        EXPECT_EQ(TraceLines("load"), std::vector<std::string>{"1 load " + damaged + " failed"});
        EXPECT_TRUE(TraceLines("save").empty());
        EXPECT_FALSE(std::filesystem::exists(none));
    }
}

// A file-size limit on the process: the save's write fails instead of ending the game, the save is
// reported failed (qvplay: its exit code 2 and its line), and no temporary file is left behind.
TEST_F(SampleWorld, ASaveThatRunsIntoTheFileSizeLimitFailsAndLeavesNoTemporaryFile)
{
    for (C_PartySlot& slot : world.party) {
        slot.row = sampletown::kStartRow;
        slot.column = sampletown::kStartColumn;
    }
    const std::string first = dir / "first.sav";
    ASSERT_TRUE(world.SaveGameFile(first));
    ASSERT_GT(ReadFileBytes(first).size(), 30000u); // four players' records
    const std::string again = dir / "again.sav";
    ::testing::internal::CaptureStderr();
    const int status =
        Qvplay("--frames 5 --load " + first + " --save " + again + " --trace " + (dir / "trace.txt"),
               "prlimit --fsize=30000 ");
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(TraceLines("save"), std::vector<std::string>{"5 save " + again + " failed"});
    EXPECT_FALSE(std::filesystem::exists(again));
    EXPECT_FALSE(std::filesystem::exists(again + ".tmp"));
}
