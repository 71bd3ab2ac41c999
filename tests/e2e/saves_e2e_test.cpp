// The sample world's map events and saves for real: every place of the town gets its map event,
// whose events, goods, cards and music the world has; and qvplay loads a save and saves it again.
#include "TempDir.h"

#include "platform/Trace.h"
#include "sampleworld/SampleTown.h"
#include "world/GameWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

struct SampleWorld : ::testing::Test
{
    SampleWorld()
    {
        EXPECT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + (dir / "world")).c_str()), 0);
        world.LoadWorld(dir / "world");
    }
    int Qvplay(const std::string& args)
    {
        return std::system((std::string(QV_QVPLAY) + " --data " + (dir / "world") + " " + args).c_str());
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

TEST_F(SampleWorld, QvplayLoadsAndSavesAPlayThrough)
{
    world.FindCharacter(2001)->SetNameParts("AB", "CD");
    world.SetDay(53);
    world.destination = 4;
    world.ResetForNewGame();
    const std::string first = dir / "first.sav";
    ASSERT_TRUE(world.SaveGameFile(first));

    const std::string again = dir / "again.sav";
    ASSERT_EQ(Qvplay("--frames 5 --load " + first + " --save " + again + " --trace " + (dir / "trace.txt")),
              0);
    EXPECT_EQ(TraceLines("load"), std::vector<std::string>{"1 load " + first + " ok"});
    ASSERT_EQ(TraceLines("save"), std::vector<std::string>{"5 save " + again + " ok"});
    // Five frames add no whole second of play: the same save comes out.
    EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(first));

    // A damaged save is refused and the run goes on; with no play-through, nothing is saved.
    std::ofstream(dir / "damaged.sav", std::ios::binary) << ReadFileBytes(first).substr(0, 100);
    const std::string none = dir / "none.sav";
    ASSERT_EQ(Qvplay("--frames 5 --load " + (dir / "damaged.sav") + " --save " + none + " --trace " +
                     (dir / "trace.txt")),
              0);
    EXPECT_EQ(TraceLines("load"), std::vector<std::string>{"1 load " + (dir / "damaged.sav") + " failed"});
    EXPECT_TRUE(TraceLines("save").empty());
    EXPECT_FALSE(std::filesystem::exists(none));
}
